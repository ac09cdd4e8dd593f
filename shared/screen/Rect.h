#pragma once
// A rectangle of screen cells, for frames and buttons.

namespace ombi {

// Its top left corner (column, row, counted from 1) and its size in cells.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;

  int Right() const { return left + width - 1; }
  int Bottom() const { return top + height - 1; }
  bool Contains(int col, int row) const {
    return left <= col && col < left + width && top <= row && row < top + height;
  }
};

}  // namespace ombi
