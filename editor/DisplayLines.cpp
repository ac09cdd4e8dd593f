#include "editor/DisplayLines.h"

#include <algorithm>

#include "editor/TextEntry.h"

namespace ombi {

std::size_t DisplayLineEnd(std::string_view text, std::size_t start, std::size_t width) {
  const std::size_t n = text.size();
  if (width == 0) width = 1;
  const std::size_t limit = std::min(n, start + width);
  for (std::size_t i = start; i < limit; ++i)
    if (text[i] == kParagraphMark || text[i] == kPageMark) return i + 1;
  if (start + width >= n) return n;  // the rest fits
  std::size_t i = limit;
  while (i > start && text[i - 1] != ' ') --i;
  if (i == start) return start + width;  // one word longer than the line
  // The line ends with the first blank of the run; the others start the next.
  std::size_t blank = i - 1;
  while (blank > start && text[blank - 1] == ' ') --blank;
  return blank + 1;
}

std::vector<std::size_t> DisplayLineStarts(std::string_view text, std::size_t width) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = 0;;) {
    const std::size_t end = DisplayLineEnd(text, at, width);
    if (end >= text.size()) break;
    starts.push_back(end);
    at = end;
  }
  return starts;
}

}  // namespace ombi
