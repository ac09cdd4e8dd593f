/*
 * Reads number lines and flag lines by plain character tests, reporting a malformed number as
 * nullopt.
 */
#include "shared/lesson/NumberLine.h"

namespace ombi {

std::optional<int> ParseNumberLine(std::string_view line) {
  std::size_t i = 0, end = line.size();
  while (i < end && line[i] == ' ') ++i;
  while (end > i && line[end - 1] == ' ') --end;
  // A blank between digits counts as a character, so "1 2" is refused here.
  if (i == end || end - i > 2) return std::nullopt;
  int value = 0;
  for (; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    value = value * 10 + (line[i] - '0');
  }
  return value;
}

char ParseFlagLine(std::string_view line) {
  if (line.empty()) return ' ';
  const char c = line[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace ombi
