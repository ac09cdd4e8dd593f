#pragma once
// The viewer's main loop: a button, the change it brings by the view, the
// student's file and the lesson brought in line with the selection, and the
// view drawn again. Returns on "Fin".
namespace ombi {

struct ViewerContext;
struct ViewerState;

// firstChoice: a button taken as chosen before the first wait, 0 for none.
void RunViewerLoop(ViewerContext& ctx, ViewerState& vs, int firstChoice = 0);

}  // namespace ombi
