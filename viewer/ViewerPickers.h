#pragma once
// The two lesson pickers of the viewer: over the score tables and over the
// student's lesson records. Both leave the selection alone when cancelled.
namespace ombi {

struct ViewerContext;
struct ViewerState;

// True when a lesson was picked.
bool PickScoreLesson(ViewerContext& ctx, ViewerState& vs);
bool PickRecordLesson(ViewerContext& ctx, ViewerState& vs);

}  // namespace ombi
