#pragma once
// The 80 x 25 text screen as cells, with the text-window semantics that all
// screens rely on: a current window, a cursor relative to it, writing with
// wrap at the window's right edge and scrolling at its bottom.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "shared/platform/Glyph.h"

namespace ombi {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

struct Cell {
  GlyphCode ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, kScreenCols * kScreenRows>;

// Text cursor shape in scan lines; start bit 5 set means hidden.
struct CursorShape {
  uint8_t start = 6;
  uint8_t end = 7;
  bool Hidden() const { return (start & 0x20) != 0; }
  bool operator==(const CursorShape&) const = default;
};

class TextScreen {
 public:
  TextScreen();

  // Window in screen coordinates (1-based, inclusive). Moves the cursor home.
  void Window(int left, int top, int right, int bottom);
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }

  // Cursor relative to the window, 1-based. Out-of-window positions are ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return cx_; }
  int WhereY() const { return cy_; }

  // Current attribute: low 4 bits text, next 3 background, top bit blink.
  void SetAttr(uint8_t attr) { attr_ = attr; }
  uint8_t Attr() const { return attr_; }
  void TextColor(int colour);       // 16 or more: blinking colour - 16
  void TextBackground(int colour);  // low three bits only

  // Writes bytes at the cursor: CR, LF, BS and BEL are interpreted, every
  // other byte is a glyph.
  void Write(std::string_view bytes);
  void Write(char c) { Write(std::string_view(&c, 1)); }
  void ClrScr();  // the window, in the current attribute; cursor home
  void ClrEol();  // from the cursor to the window's right edge

  // Whole cells in screen coordinates (1-based), for screen save and review.
  Cell GetCell(int col, int row) const;
  void PutCell(int col, int row, Cell c);

  CursorShape Shape() const { return shape_; }
  void SetShape(CursorShape s) { shape_ = s; }

  // Called for each BEL written.
  void SetBellHandler(std::function<void()> f) { bell_ = std::move(f); }

  // Absolute cursor position on the screen (1-based).
  int CursorCol() const { return left_ + cx_ - 1; }
  int CursorRow() const { return top_ + cy_ - 1; }

  const ScreenCells& Cells() const { return cells_; }

  // How many times a window has scrolled up one row since the screen was made
  // (tools measure with it how long a text is on a screen).
  long Scrolls() const { return scrolls_; }

 private:
  void LineFeed();
  Cell& At(int col, int row) { return cells_[(row - 1) * kScreenCols + (col - 1)]; }

  ScreenCells cells_{};
  int left_ = 1, top_ = 1, right_ = kScreenCols, bottom_ = kScreenRows;
  int cx_ = 1, cy_ = 1;
  uint8_t attr_ = 0x07;
  long scrolls_ = 0;
  CursorShape shape_{};
  std::function<void()> bell_;
};

}  // namespace ombi
