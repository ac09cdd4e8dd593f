#pragma once
// The three views drawn in the work area: the best scores of the selected
// lesson, the selected student's results for it, and the student's totals.
namespace ombi {

struct Context;
struct ViewerState;

void ShowScoresView(Context& ctx, const ViewerState& vs);
void ShowDetailView(Context& ctx, const ViewerState& vs);
void ShowGlobalView(Context& ctx, const ViewerState& vs);

}  // namespace ombi
