#pragma once
// The three views drawn in the work area: the best scores of the selected
// lesson, the selected student's results for it, and the student's totals.
namespace ombi {

struct ViewerContext;
struct ViewerState;

void ShowScoresView(ViewerContext& ctx, const ViewerState& vs);
void ShowDetailView(ViewerContext& ctx, const ViewerState& vs);
void ShowGlobalView(ViewerContext& ctx, const ViewerState& vs);

}  // namespace ombi
