#pragma once
// The viewer's main loop: a button, the change it brings by the view, the
// student's file and the lesson brought in line with the selection, and the
// view drawn again. Returns on "Fin".
namespace ombi {

struct StudentContext;
struct ViewerState;

void RunViewerLoop(StudentContext& ctx, ViewerState& vs);

}  // namespace ombi
