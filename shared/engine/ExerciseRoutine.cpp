/*
 * Shows the refusal notice and blocks for 1000 ms, so a routine can return its result directly.
 */
#include "shared/engine/ExerciseRoutine.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {

RoutineResult ExerciseImpossible(Context& ctx) {
  ShowMessage(ctx, "Exercice impossible ...");
  ctx.platform.Delay(1000);
  return RoutineResult::Impossible;
}

}  // namespace ombi
