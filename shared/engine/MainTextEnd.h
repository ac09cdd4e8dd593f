#pragma once
// Where the main text of a lesson ends: at its "*" line, which the text
// builder stops at. Without one, the builder would read the exercises as text.
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

// The first line starting with "*" before the first directive, or 0 when the
// main text has none.
int MainTextStarLine(const LessonText& text, const ExerciseList& list);

}  // namespace ombi
