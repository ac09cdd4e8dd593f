#pragma once
// The routine of each exercise kind, by the kind letter of its directive,
// from the table of kinds.
#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

// The routine of the letter; nullptr for a letter without one (Z, unknown
// letters, and kinds whose routine is not built).
ExerciseRoutine FindExerciseRoutine(char letter);

// The routine the student's runner and the editor's try-out play for a
// directive letter; tests give their own.
using RoutineFinder = ExerciseRoutine (*)(char letter);

// Runs the routine of the letter with the counts; Impossible with nothing
// shown for a letter without a routine (check FindExerciseRoutine first).
RoutineResult RunExerciseRoutine(Context& ctx, char letter, ExerciseCounts& counts, RunPlace place);

}  // namespace ombi
