#pragma once
// Moving and deleting exercises in the lesson text: an exercise is its lines
// from its directive to the line before the next exercise's directive.
#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

// Puts the lines of exercise e just before the directive of exercise t
// (both 1 to the list's count); the other lines keep their order. The line
// count does not change, so a move always has room.
void MoveExerciseLines(LessonText& text, const ExerciseList& list, int e, int t);

// Removes the lines of exercise e.
void DeleteExerciseLines(LessonText& text, const ExerciseList& list, int e);

}  // namespace ombi
