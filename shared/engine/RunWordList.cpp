/*
 * Hands over to the word list screen, with fixed counts instead of counted items.
 */
#include "shared/engine/KindRoutines.h"
#include "shared/text/WordListScreen.h"

namespace ombi {

RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts, RunPlace) {
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  ShowWordList(ctx);
  return RoutineResult::Completed;
}

}  // namespace ombi
