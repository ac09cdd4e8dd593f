/*
 * Strips outer blanks, then takes the rest only when from_chars uses it all.
 */
#include "shared/lesson/NumberLine.h"

#include <charconv>

namespace ombi {

int16_t ParseNumberLine(std::string_view line) {
  std::size_t i = 0, end = line.size();
  while (i < end && line[i] == ' ') ++i;
  while (end > i && line[end - 1] == ' ') --end;
  // from_chars accepts no plus, so it is skipped here; +-5 keeps its plus and gives 0.
  if (i + 1 < end && line[i] == '+' && line[i + 1] != '-') ++i;
  if (i == end) return 0;
  int16_t value = 0;
  const char* first = line.data() + i;
  const char* last = line.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return 0;
  return value;
}

}  // namespace ombi
