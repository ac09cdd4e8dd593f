#pragma once
// A lesson text made of the given lines, as the loader would leave it.
#include <string>
#include <vector>

#include "shared/lesson/LessonText.h"

namespace ombi {
namespace testlesson {

inline LessonText Text(const std::vector<std::string>& lines) {
  LessonText t;
  for (const std::string& l : lines) t.SetLine(++t.lineCount, l);
  return t;
}

}  // namespace testlesson
}  // namespace ombi
