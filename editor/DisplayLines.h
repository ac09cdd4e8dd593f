#pragma once
// Where the display lines of the widget's text start: a line holds at most
// width characters and ends at a paragraph or page mark, else with the first
// blank of the last run of blanks within its width, else after width
// characters.
#include <cstddef>
#include <string_view>
#include <vector>

namespace ombi {

// The position just after the display line that starts at start.
std::size_t DisplayLineEnd(std::string_view text, std::size_t start, std::size_t width);

// The start of every display line, the first being 0; a text that is empty
// has one line.
std::vector<std::size_t> DisplayLineStarts(std::string_view text, std::size_t width);

}  // namespace ombi
