/*
 * Presents the whole text with no answer to check; the RunPlace form delegates to the bool one.
 */
#include "shared/engine/RunReading.h"

#include "shared/engine/KindRoutines.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/screen/Menu.h"

namespace ombi {

RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, bool wait) {
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  ShowWholeText(ctx, true);
  if (wait) WaitAndClear(ctx);
  return RoutineResult::Completed;
}

RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, RunPlace place) {
  // The comparison yields a bool, which selects the overload above instead of recursing; any place
  // but Student skips the wait.
  return RunReading(ctx, counts, place == RunPlace::Student);
}

}  // namespace ombi
