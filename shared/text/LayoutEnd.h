#pragma once
// Where drawn text ends, found without drawing it: the exercises that redraw a
// block from one place on every turn check first that it stays in the window.
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

// A cursor position in the 78-column work window.
struct TextPlace {
  int col = 1, row = 1;
};

// Where the cursor stands after the title (its CR LF pairs break the lines)
// and the rows are written from `from` by WriteWord's rules in a window 78
// columns wide that never scrolls: rows count on past its bottom.
TextPlace LayoutEnd(std::string_view title, const WordRows& rows, TextPlace from);

}  // namespace ombi
