#pragma once
// Turns the screen's cells into the bytes a terminal needs to show them,
// knowing what it shows already. It does no I/O: the terminal platform sends
// what it gives and keeps the view from one frame to the next.
#include <string>

#include "shared/platform/TextScreen.h"

namespace ombi {

// What the terminal shows, as far as the encoder knows it; -1 is not known.
struct TerminalView {
  ScreenCells cells{};
  bool valid = false;      // cells is what the terminal shows
  int col = -1, row = -1;  // the terminal's cursor, 1-based terminal cells
  int attr = -1;           // the terminal's colours, a PC attribute
  int cursorShown = -1, cursorBlock = -1;
  // After a resize, a resume or anything else the terminal may have done on
  // its own: the next frame is drawn whole.
  void Forget() {
    valid = false;
    col = row = attr = cursorShown = cursorBlock = -1;
  }
};

// The terminal: its size, where the 80 x 25 screen stands on it, its colours.
struct TerminalLayout {
  int cols = kScreenCols, rows = kScreenRows;
  int offCol = 0, offRow = 0;  // the screen's top left is at (offCol + 1, offRow + 1)
  bool trueColour = false;     // the exact PC palette, else the 16 ANSI colours
};

struct EncodedFrame {
  std::string bytes;
  long cellsSent = 0;  // glyphs written, blanks erased in a run not counted
};

// The bytes that make the terminal show the screen's cells and its cursor.
// With the view valid, only the cells that look different are sent; else the
// frame starts with a clear in its main colours and sends no cell that the
// clear already shows. Colours and cursor moves are sent only where they change.
EncodedFrame EncodeFrame(const TextScreen& screen, const TerminalLayout& layout,
                         TerminalView& view);

// The notice shown instead of the screen on a terminal that is too small.
std::string EncodeSmallNotice(const TerminalLayout& layout, TerminalView& view);

}  // namespace ombi
