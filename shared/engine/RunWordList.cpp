#include "shared/engine/RunWordList.h"

#include "shared/text/WordListScreen.h"

namespace ombi {

RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts) {
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  ShowWordList(ctx);
  return RoutineResult::Completed;
}

}  // namespace ombi
