#include "editor/ExerciseListEdits.h"

#include <algorithm>

#include "editor/ShiftLines.h"
#include "shared/engine/ExerciseCatalogue.h"

namespace ombi {

void MoveExerciseLines(LessonText& text, const ExerciseList& list, int e, int t) {
  const int s = ExerciseFirstLine(text, list, e);
  const int end = ExerciseFirstLine(text, list, e + 1);  // the line after its last one
  const int a = ExerciseFirstLine(text, list, t);
  auto line = [&](int n) { return text.lines.begin() + (n - 1); };
  if (a < s)
    std::rotate(line(a), line(s), line(end));
  else if (a > end)
    std::rotate(line(s), line(end), line(a));
  // a == end: t follows e, which is already just before it.
}

void DeleteExerciseLines(LessonText& text, const ExerciseList& list, int e) {
  const int s = ExerciseFirstLine(text, list, e);
  ShiftLines(text, s, s - ExerciseFirstLine(text, list, e + 1));
}

}  // namespace ombi
