#pragma once
// The two lesson pickers of the viewer: over the score tables and over the
// student's lesson records. Both leave the selection alone when cancelled.
namespace ombi {

struct StudentContext;
struct ViewerState;

// True when a lesson was picked.
bool PickScoreLesson(StudentContext& ctx, ViewerState& vs);
bool PickRecordLesson(StudentContext& ctx, ViewerState& vs);

}  // namespace ombi
