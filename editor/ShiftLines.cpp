/*
 * Opens or closes a gap in the lesson's lines, keeping lineCount in step and the slots it frees at
 * the end empty.
 */
#include "editor/ShiftLines.h"

#include <algorithm>

namespace ombi {

bool ShiftLines(LessonText& text, int at, int n) {
  if (n == 0) return true;
  auto& lines = text.lines;
  const int count = text.lineCount;
  at = std::max(at, 1);
  if (n > 0) {
    // Lines between the end and at (inserting past the end) are empty already.
    const int end = std::max(count, at - 1);
    if (end + n > kMaxLessonLines) return false;
    std::move_backward(lines.begin() + (at - 1), lines.begin() + end, lines.begin() + end + n);
    std::fill(lines.begin() + (at - 1), lines.begin() + (at - 1 + n), std::string());
    text.lineCount = end + n;
    return true;
  }
  if (at > count) return true;
  // Deletes no more than there is: 5 lines, at 4 and n -10 remove 2.
  const int gone = std::min(-n, count - at + 1);
  std::move(lines.begin() + (at - 1 + gone), lines.begin() + count, lines.begin() + (at - 1));
  std::fill(lines.begin() + (count - gone), lines.begin() + count, std::string());
  text.lineCount = count - gone;
  return true;
}

}  // namespace ombi
