#pragma once
// The lesson part of the program-wide state: the loaded text, its exercise
// list and the line cursor through which the runner and the engine read it.
#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

struct LessonState {
  LessonText lesson;
  ExerciseList exercises;
  int lineCursor = 1;  // the next lesson line to read
};

}  // namespace ombi
