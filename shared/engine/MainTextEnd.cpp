/*
 * Searches line by line up to the first directive, staying within the text's line count.
 */
#include "shared/engine/MainTextEnd.h"

namespace ombi {

int MainTextStarLine(const LessonText& text, const ExerciseList& list) {
  const int directive = ExerciseFirstLine(text, list, 1);
  for (int n = 1; n < directive && n <= text.lineCount; ++n)
    if (text.Line(n).starts_with('*')) return n;
  return 0;
}

}  // namespace ombi
