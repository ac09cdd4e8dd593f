/*
 * Applies cursor moves, colours and text to one grid of cells. The window is held in screen
 * coordinates and the cursor counts from its corner, so reaching a cell adds the two and takes off
 * 1. At checks nothing: Window, GotoXY and the wrap in Write keep the cursor inside the window and
 * so the index in range. GetCell and PutCell ignore the window and check their own bounds.
 */
#include "shared/platform/TextScreen.h"

namespace ombi {

TextScreen::TextScreen() { cells_.fill(Cell{}); }

void TextScreen::Window(int left, int top, int right, int bottom) {
  // Like the PC's text window: a rectangle off the screen or inverted is ignored.
  if (left < 1 || top < 1 || right > kScreenCols || bottom > kScreenRows || left > right ||
      top > bottom)
    return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  cx_ = cy_ = 1;
}

void TextScreen::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) return;
  cx_ = x;
  cy_ = y;
}

void TextScreen::TextColor(int colour) {
  const uint8_t blink = colour >= 16 ? 0x80 : 0;
  attr_ = static_cast<uint8_t>((attr_ & 0x70) | blink | (colour & 0x0F));
}

void TextScreen::TextBackground(int colour) {
  // Mask 0x8F keeps blink and text; colour 9 is cut to 1, so a background never reaches the blink
  // bit.
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

void TextScreen::LineFeed() {
  if (top_ + cy_ - 1 < bottom_) {
    ++cy_;
    return;
  }
  // Scroll the window up one row, new row in the current attribute.
  ++scrolls_;
  // Top row first, so each row is read before it is overwritten.
  for (int row = top_; row < bottom_; ++row)
    for (int col = left_; col <= right_; ++col) At(col, row) = At(col, row + 1);
  for (int col = left_; col <= right_; ++col) At(col, bottom_) = Cell{' ', attr_};
}

void TextScreen::Write(std::string_view bytes) {
  const int width = right_ - left_ + 1;
  for (unsigned char c : bytes) {
    switch (c) {
      case 13:
        cx_ = 1;
        break;
      case 10:
        LineFeed();
        break;
      case 8:
        if (cx_ > 1) --cx_;
        break;
      case 7:
        if (bell_) bell_();
        break;
      default:
        At(left_ + cx_ - 1, top_ + cy_ - 1) = Cell{c, attr_};
        // The wrap follows the glyph at once: filling the window's bottom right cell scrolls
        // immediately.
        if (++cx_ > width) {
          cx_ = 1;
          LineFeed();
        }
    }
  }
}

void TextScreen::ClrScr() {
  for (int row = top_; row <= bottom_; ++row)
    for (int col = left_; col <= right_; ++col) At(col, row) = Cell{' ', attr_};
  cx_ = cy_ = 1;
}

void TextScreen::ClrEol() {
  const int row = top_ + cy_ - 1;
  for (int col = left_ + cx_ - 1; col <= right_; ++col) At(col, row) = Cell{' ', attr_};
}

Cell TextScreen::GetCell(int col, int row) const {
  if (col < 1 || row < 1 || col > kScreenCols || row > kScreenRows) return Cell{};
  return cells_[(row - 1) * kScreenCols + (col - 1)];
}

void TextScreen::PutCell(int col, int row, Cell c) {
  if (col < 1 || row < 1 || col > kScreenCols || row > kScreenRows) return;
  At(col, row) = c;
}

}  // namespace ombi
