#include "shared/engine/RunWordList.h"

namespace ombi {

RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts) {
  (void)ctx;
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  // The word list screen is wired in once the text side provides it.
  return RoutineResult::Completed;
}

}  // namespace ombi
