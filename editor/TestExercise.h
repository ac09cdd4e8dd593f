#pragma once
// The try-out of an exercise in the editor.
#include "shared/engine/PlayEntry.h"

namespace ombi {

struct EditorContext;

// Lets the teacher point at an exercise (from the current one) and runs it
// as the student program would, with the editor's run place: every part of a
// free exercise in turn, a pause after each unless it was left with Escape.
// Nothing is kept: no result, time or score. The exercise becomes the
// current one. Tests give their own routines.
void TestExercise(EditorContext& ctx, RoutineFinder findRoutine = FindExerciseRoutine);

}  // namespace ombi
