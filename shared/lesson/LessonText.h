#pragma once
// The lesson text: lines 1 to 400 of at most 78 characters and the line count.
#include <array>
#include <string>

#include "shared/lesson/LessonFileFormat.h"

namespace ombi {

struct LessonText {
  // lines[0] is line 1; lines above the line count are empty after a load.
  std::array<std::string, kMaxLessonLines> lines;
  int lineCount = 0;

  // Line n (1-based); an empty line outside 1..400.
  const std::string& Line(int n) const {
    static const std::string kNone;
    return n >= 1 && n <= kMaxLessonLines ? lines[n - 1] : kNone;
  }
  // Sets line n when it is within 1..400; false otherwise.
  bool SetLine(int n, std::string text) {
    if (n < 1 || n > kMaxLessonLines) return false;
    lines[n - 1] = std::move(text);
    return true;
  }
};

}  // namespace ombi
