/*
 * Resolves a kind letter through the table of kinds, then calls what it finds; an unknown letter
 * and a row with a null routine both end as Impossible.
 */
#include "shared/engine/ExerciseDispatch.h"

#include "shared/engine/ExerciseKinds.h"

namespace ombi {

ExerciseRoutine FindExerciseRoutine(char letter) {
  const ExerciseKind* k = FindKind(letter);
  return k ? k->routine : nullptr;
}

RoutineResult RunExerciseRoutine(Context& ctx, char letter, ExerciseCounts& counts,
                                 RunPlace place) {
  const ExerciseRoutine r = FindExerciseRoutine(letter);
  return r ? r(ctx, counts, place) : RoutineResult::Impossible;
}

}  // namespace ombi
