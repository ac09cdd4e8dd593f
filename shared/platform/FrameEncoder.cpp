#include "shared/platform/FrameEncoder.h"

#include <array>
#include <cstdio>

namespace ombi {
namespace {

// The PC palette, and the ANSI number of each PC colour (the orders differ).
constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr char kNotice[] = "Agrandir la fenêtre à 80 x 25";
constexpr int kNoticeWidth = 29;

int Fore(int attr) { return attr & 0x0F; }
int Back(int attr) { return (attr >> 4) & 0x07; }
bool Blinks(int attr) { return (attr & 0x80) != 0; }

// A blank shows nothing of its text colour or blink, only its background.
bool ShowsBlank(GlyphCode g) { return g == 0 || g == ' '; }

bool LookAlike(Cell a, Cell b) {
  if (a == b) return true;
  return ShowsBlank(a.ch) && ShowsBlank(b.ch) && Back(a.attr) == Back(b.attr);
}

// A cell drawn in the terminal's present colours looks as it should.
bool FitsColours(Cell c, int attr) {
  if (attr < 0) return false;
  return ShowsBlank(c.ch) ? Back(c.attr) == Back(attr) : c.attr == attr;
}

std::string Csi(int n, char final) {
  char buf[16];
  if (n == 1)
    std::snprintf(buf, sizeof buf, "\x1b[%c", final);
  else
    std::snprintf(buf, sizeof buf, "\x1b[%d%c", n, final);
  return buf;
}

std::string Cup(int col, int row) {
  char buf[24];
  if (col == 1)
    std::snprintf(buf, sizeof buf, row == 1 ? "\x1b[H" : "\x1b[%dH", row);
  else
    std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", row, col);
  return buf;
}

const std::string& Shorter(const std::string& a, const std::string& b) {
  return b.size() < a.size() ? b : a;
}

// Along one row: back to the start, forwards, backwards, or to a column.
std::string AlongRow(int from, int col) {
  if (col == from) return "";
  if (col == 1) return "\r";
  std::string best = Csi(col, 'G');
  if (col > from) return Shorter(best, Csi(col - from, 'C'));
  return Shorter(best, from - col == 1 ? std::string("\b") : Csi(from - col, 'D'));
}

// The shortest way from the terminal's cursor to a cell. A line feed keeps
// the column (output processing is off) and never scrolls here: it is used
// only above the last row.
std::string MoveBytes(int fromCol, int fromRow, int col, int row, int rows) {
  if (fromCol < 1 || fromRow < 1) return Cup(col, row);
  if (row == fromRow) return AlongRow(fromCol, col);
  std::string best = Cup(col, row);
  const int down = row - fromRow;
  if (down == 1 && fromRow < rows) {
    best = Shorter(best, "\r\n" + AlongRow(1, col));
    best = Shorter(best, "\n" + AlongRow(fromCol, col));
  }
  best = Shorter(best, Csi(down > 0 ? down : -down, down > 0 ? 'B' : 'A') + AlongRow(fromCol, col));
  return best;
}

std::string Colour(int c, bool back, bool trueColour) {
  if (trueColour) {
    return std::string(back ? "48;2;" : "38;2;") + std::to_string(kPalette[c][0]) + ';' +
           std::to_string(kPalette[c][1]) + ';' + std::to_string(kPalette[c][2]);
  }
  const int base = back ? 40 : (c >= 8 ? 90 : 30);
  return std::to_string(base + kAnsiOfPc[c & 7]);
}

// The SGR sequence from the colours the terminal has (-1: not known) to attr.
std::string Sgr(int attr, int from, bool trueColour) {
  if (attr == from) return "";
  const bool known = from >= 0;
  std::string parts;
  auto add = [&](const std::string& p) {
    if (!parts.empty()) parts += ';';
    parts += p;
  };
  if (!known) add("0");
  if (!known || Fore(attr) != Fore(from)) add(Colour(Fore(attr), false, trueColour));
  if (!known || Back(attr) != Back(from)) add(Colour(Back(attr), true, trueColour));
  if (known ? Blinks(attr) != Blinks(from) : Blinks(attr)) add(Blinks(attr) ? "5" : "25");
  return "\x1b[" + parts + "m";
}

// The colours of the clear: those of the most blanks.
uint8_t MainColours(const ScreenCells& cells) {
  std::array<int, 256> count{};
  for (const Cell& c : cells)
    if (ShowsBlank(c.ch)) ++count[c.attr];
  int best = cells[0].attr;
  for (int a = 0; a < 256; ++a)
    if (count[a] > count[best]) best = a;
  return static_cast<uint8_t>(best);
}

class Encoder {
 public:
  Encoder(const TerminalLayout& layout, TerminalView& view, EncodedFrame& out)
      : layout_(layout), view_(view), out_(out) {}

  void MoveTo(int col, int row) {
    out_.bytes += MoveBytes(view_.col, view_.row, col, row, layout_.rows);
    view_.col = col;
    view_.row = row;
  }

  void SetAttr(int attr) {
    out_.bytes += Sgr(attr, view_.attr, layout_.trueColour);
    view_.attr = attr;
  }

  // The colours a cell needs, changing no more than shows: a blank needs
  // only its background.
  void ColoursFor(Cell c) {
    if (FitsColours(c, view_.attr)) return;
    if (ShowsBlank(c.ch) && view_.attr >= 0)
      SetAttr((view_.attr & 0x8F) | (c.attr & 0x70));
    else
      SetAttr(c.attr);
  }

  // Clears the terminal in the given colours; the screen's cells are then
  // all blanks in them. A terminal larger than the screen keeps its own
  // colours around it.
  void Clear(uint8_t attr) {
    if (layout_.offCol == 0 && layout_.offRow == 0) {
      SetAttr(attr);
      out_.bytes += "\x1b[2J";
    } else {
      out_.bytes += "\x1b[0m\x1b[2J";
      view_.attr = -1;
      SetAttr(attr);
      MoveTo(layout_.offCol + 1, layout_.offRow + 1);
      // Erasing leaves the cursor where it is; a line feed keeps the column.
      for (int row = 1; row <= kScreenRows; ++row) {
        out_.bytes += Csi(kScreenCols, 'X');
        if (row < kScreenRows) MoveTo(view_.col, view_.row + 1);
      }
    }
    view_.cells.fill(Cell{' ', attr});
    view_.valid = true;
  }

  void Cells(const ScreenCells& cells) {
    if (cells == view_.cells) return;  // the usual idle frame: nothing changed
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        if (!LookAlike(cells[Index(col, row)], view_.cells[Index(col, row)]))
          SendFrom(cells, col, row);
  }

  void Cursor(const TextScreen& screen) {
    const CursorShape shape = screen.Shape();
    if (shape.Hidden()) {
      if (view_.cursorShown != 0) out_.bytes += "\x1b[?25l";
      view_.cursorShown = 0;
      return;
    }
    MoveTo(layout_.offCol + screen.CursorCol(), layout_.offRow + screen.CursorRow());
    const int block = shape.start <= 1 ? 1 : 0;
    // The PC's cursors blink: a block, or the underline of the normal shape.
    if (view_.cursorBlock != block) out_.bytes += block ? "\x1b[1 q" : "\x1b[3 q";
    if (view_.cursorShown != 1) out_.bytes += "\x1b[?25h";
    view_.cursorBlock = block;
    view_.cursorShown = 1;
  }

 private:
  static int Index(int col, int row) { return (row - 1) * kScreenCols + (col - 1); }

  // Sends the cell at (col, row), which differs from what the terminal shows.
  void SendFrom(const ScreenCells& cells, int col, int row) {
    const Cell c = cells[Index(col, row)];
    const int tc = layout_.offCol + col, tr = layout_.offRow + row;
    if (ShowsBlank(c.ch) && EraseRun(cells, col, row)) return;
    Bridge(cells, col, row);
    MoveTo(tc, tr);
    ColoursFor(c);
    Put(c, col, row);
  }

  // Writes the cell at the cursor and notes where the cursor went.
  void Put(Cell c, int col, int row) {
    out_.bytes += GlyphToUtf8(c.ch);
    ++out_.cellsSent;
    view_.cells[Index(col, row)] = c;
    const int tc = layout_.offCol + col;
    // At the terminal's right edge the cursor waits to wrap: its place is unsure.
    if (tc + 1 > layout_.cols) {
      view_.col = view_.row = -1;
    } else {
      view_.col = tc + 1;
    }
  }

  // A short run of cells already right on the cursor's row is cheaper to
  // write again than to jump over.
  void Bridge(const ScreenCells& cells, int col, int row) {
    const int tr = layout_.offRow + row;
    const int from = view_.col - layout_.offCol;
    if (view_.row != tr || view_.col < 1 || from >= col || from < 1) return;
    const size_t jump =
        MoveBytes(view_.col, view_.row, layout_.offCol + col, tr, layout_.rows).size();
    size_t rewrite = 0;
    for (int k = from; k < col; ++k) {
      const Cell c = cells[Index(k, row)];
      if (!FitsColours(c, view_.attr)) return;
      rewrite += GlyphToUtf8(c.ch).size();
      if (rewrite > jump) return;
    }
    for (int k = from; k < col; ++k) Put(cells[Index(k, row)], k, row);
  }

  // A run of blanks in one background, up to its last cell that must change,
  // erased at once when that is shorter than writing it. The cursor stays.
  bool EraseRun(const ScreenCells& cells, int col, int row) {
    const int back = Back(cells[Index(col, row)].attr);
    int last = col;
    for (int k = col; k <= kScreenCols; ++k) {
      const Cell c = cells[Index(k, row)];
      if (!ShowsBlank(c.ch) || Back(c.attr) != back) break;
      if (!LookAlike(c, view_.cells[Index(k, row)])) last = k;
    }
    const int len = last - col + 1;
    // The erase, then a move on to whatever follows.
    if (static_cast<size_t>(len) <= Csi(len, 'X').size() + 3) return false;
    const int tc = layout_.offCol + col, tr = layout_.offRow + row;
    MoveTo(tc, tr);
    ColoursFor(cells[Index(col, row)]);
    out_.bytes += Csi(len, 'X');
    for (int k = col; k <= last; ++k) view_.cells[Index(k, row)] = cells[Index(k, row)];
    out_.cellsSent += len;
    return true;
  }

  const TerminalLayout& layout_;
  TerminalView& view_;
  EncodedFrame& out_;
};

}  // namespace

EncodedFrame EncodeFrame(const TextScreen& screen, const TerminalLayout& layout,
                         TerminalView& view) {
  EncodedFrame out;
  Encoder e(layout, view, out);
  if (!view.valid) e.Clear(MainColours(screen.Cells()));
  e.Cells(screen.Cells());
  e.Cursor(screen);
  return out;
}

std::string EncodeSmallNotice(const TerminalLayout& layout, TerminalView& view) {
  std::string out = "\x1b[0m\x1b[?25l\x1b[2J";
  view.Forget();
  view.cursorShown = 0;
  const int col = layout.cols > kNoticeWidth ? (layout.cols - kNoticeWidth) / 2 + 1 : 1;
  const int row = layout.rows > 1 ? (layout.rows + 1) / 2 : 1;
  out += Cup(col, row);
  out += kNotice;
  return out;
}

}  // namespace ombi
