#pragma once
// The exercise runner: plays the current exercise, or it and the following
// ones, timing and scoring each run into its entry and result slot.

#include "shared/engine/PlayEntry.h"

namespace ombi {

struct StudentContext;

// Runs ctx.engine.currentExercise; with continuous, goes on with the
// following exercises while the student chooses "Continuer". Advances the
// current exercise and marks the results changed. A run that ends impossible
// counts no passage and leaves the entry and its slot as they were.
void RunExercises(StudentContext& ctx, bool continuous,
                  RoutineFinder findRoutine = FindExerciseRoutine);

}  // namespace ombi
