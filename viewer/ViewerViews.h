#pragma once
// The three views drawn in the work area: the best scores of the selected
// lesson, the selected student's results for it, and the student's totals.
namespace ombi {

struct StudentContext;
struct ViewerState;

void ShowScoresView(StudentContext& ctx, const ViewerState& vs);
void ShowDetailView(StudentContext& ctx, const ViewerState& vs);
void ShowGlobalView(StudentContext& ctx, const ViewerState& vs);

}  // namespace ombi
