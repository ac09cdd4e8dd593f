/*
 * Plays a byte string on a grid of cells and reports as a test failure what it does not know.
 * Apply sends each byte to a control action, to Escape or to Glyph; Escape reads one whole
 * sequence and moves the cursor, erases, or hands colours to Sgr. Cursor, colours and a pending
 * wrap last from one Apply to the next, but a sequence must be whole within one call. Differs then
 * compares the grid with the encoded screen.
 */
#pragma once
// A small terminal for the output tests: it applies the sequences that the
// frame encoder sends (cursor moves, colours, erasing, UTF-8 glyphs with
// automatic wrap) and keeps what each cell shows, so a test can compare the
// picture on the terminal with the screen that was encoded.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/TextScreen.h"

namespace ombi {
namespace termmodel {

// Colours as PC colour numbers; -1 is the terminal's own default.
struct ModelCell {
  char32_t ch = U' ';
  int fg = -1, bg = -1;
  bool blink = false;
};

class TerminalModel {
 public:
  // Columns and rows count from 1, and the cells lie row by row: with 80 columns, column 3 of row
  // 2 is index 82.
  TerminalModel(int cols, int rows) : cols_(cols), rows_(rows), cells_(cols * rows) {}

  void Apply(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = Escape(bytes, i);
      } else if (c == '\r') {
        col_ = 1, pending_ = false, ++i;
      } else if (c == '\n') {
        LineFeed(), ++i;
      } else if (c == '\b') {
        if (col_ > 1) --col_;
        pending_ = false, ++i;
      } else if (c == '\a') {
        ++i;
      } else if (c < 0x20) {
        ADD_FAILURE() << "control byte " << int(c);
        ++i;
      } else {
        // Nothing else moves i here: the loop relies on DecodeUtf8 to take it past the glyph.
        Glyph(DecodeUtf8(bytes, i));
      }
    }
  }

  // The position is not checked, so it must lie within the grid.
  const ModelCell& At(int col, int row) const { return cells_[(row - 1) * cols_ + col - 1]; }
  int Col() const { return col_; }
  int Row() const { return row_; }
  bool CursorShown() const { return cursorShown_; }
  int CursorStyle() const { return cursorStyle_; }

  // The 80 x 25 screen at (offCol + 1, offRow + 1) shows what the cells hold:
  // the same glyphs, and colours as far as they show (a blank shows only
  // its background). Gives the first difference, or "".
  std::string Differs(const ScreenCells& cells, int offCol = 0, int offRow = 0) const {
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) {
        // The attribute holds the foreground in bits 0 to 3, the background in bits 4 to 6 and
        // blinking in bit 7: 0x9E is 14 on 1, blinking.
        const Cell want = cells[(r - 1) * kScreenCols + c - 1];
        const ModelCell& got = At(offCol + c, offRow + r);
        const char32_t glyph = GlyphToUnicode(want.ch);
        const bool blank = glyph == U' ';
        const bool same =
            got.ch == glyph && got.bg == ((want.attr >> 4) & 7) &&
            (blank || (got.fg == (want.attr & 15) && got.blink == (want.attr >= 0x80)));
        if (!same)
          return "cell " + std::to_string(c) + "," + std::to_string(r) + " shows U+" +
                 std::to_string(got.ch) + " fg " + std::to_string(got.fg) + " bg " +
                 std::to_string(got.bg) + ", wanted " + GlyphToUtf8(want.ch) + " attr " +
                 std::to_string(want.attr);
      }
    return "";
  }

 private:
  ModelCell& Here() { return cells_[(row_ - 1) * cols_ + col_ - 1]; }

  // The column stays as it is. On the last row the top row is dropped and a blank one added below,
  // so the grid keeps its size.
  void LineFeed() {
    pending_ = false;
    if (row_ < rows_) {
      ++row_;
      return;
    }
    cells_.erase(cells_.begin(), cells_.begin() + cols_);
    cells_.resize(cols_ * rows_, Blank());
  }

  // Erased and scrolled-in cells take the current background, not the default one.
  ModelCell Blank() const { return ModelCell{U' ', -1, bg_, false}; }

  // A glyph in the last column leaves the cursor there and only notes the wrap, which the next
  // glyph carries out. So the bottom right cell can be filled without scrolling the picture.
  void Glyph(char32_t g) {
    if (pending_) {
      col_ = 1;
      LineFeed();
    }
    Here() = ModelCell{g, fg_, bg_, blink_};
    if (col_ < cols_)
      ++col_;
    else
      pending_ = true;
  }

  // ANSI counts red as 1 and blue as 4, PC colours the reverse, so those two bits change places: 3
  // becomes 6, and 6 becomes 3.
  static int PcOfAnsi(int a) {
    static constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kPcOfAnsi[a];
  }

  static int PcOfRgb(int r, int g, int b) {
    static constexpr int kPalette[16][3] = {
        {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
        {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
        {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    // Only an exact match counts. Any other colour fails the test and gives -1, the default.
    for (int i = 0; i < 16; ++i)
      if (kPalette[i][0] == r && kPalette[i][1] == g && kPalette[i][2] == b) return i;
    ADD_FAILURE() << "colour not of the palette";
    return -1;
  }

  void Sgr(const std::vector<int>& p) {
    // A sequence without parameters is a full reset, like a single 0.
    if (p.empty()) fg_ = bg_ = -1, blink_ = false;
    for (size_t k = 0; k < p.size(); ++k) {
      const int v = p[k];
      if (v == 0) {
        fg_ = bg_ = -1;
        blink_ = false;
      } else if (v == 5) {
        blink_ = true;
      } else if (v == 25) {
        blink_ = false;
      } else if (v >= 30 && v <= 37) {
        fg_ = PcOfAnsi(v - 30);
      } else if (v >= 90 && v <= 97) {
        // The bright colours are the upper eight: 91 is ANSI 1, PC 4, and so 12.
        fg_ = PcOfAnsi(v - 90) + 8;
      } else if (v >= 40 && v <= 47) {
        bg_ = PcOfAnsi(v - 40);
      } else if (v == 39) {
        fg_ = -1;
      } else if (v == 49) {
        bg_ = -1;
      } else if ((v == 38 || v == 48) && k + 4 < p.size() && p[k + 1] == 2) {
        // 38;2;170;85;0 sets the foreground to 6. The four values after the 38 are skipped, or
        // they would be read as codes of their own.
        const int pc = PcOfRgb(p[k + 2], p[k + 3], p[k + 4]);
        (v == 38 ? fg_ : bg_) = pc;
        k += 4;
      } else {
        ADD_FAILURE() << "SGR " << v;
      }
    }
  }

  // Gives the index after the sequence, from which Apply goes on.
  size_t Escape(std::string_view b, size_t i) {
    if (i + 1 >= b.size() || b[i + 1] != '[') {
      ADD_FAILURE() << "escape without CSI";
      return i + 1;
    }
    size_t j = i + 2;
    bool priv = false;
    if (j < b.size() && b[j] == '?') priv = true, ++j;
    std::vector<int> params;
    std::string cur;
    // any tells no parameters at all from an empty one: "H" alone gives an empty list, ";5H" gives
    // 0 and 5.
    bool any = false;
    for (; j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';' || b[j] == ' '); ++j) {
      if (b[j] == ';') {
        params.push_back(cur.empty() ? 0 : std::stoi(cur));
        cur.clear();
      } else if (b[j] != ' ') {
        cur += b[j];
      }
      any = true;
    }
    if (any) params.push_back(cur.empty() ? 0 : std::stoi(cur));
    if (j >= b.size()) {
      ADD_FAILURE() << "sequence cut short";
      return j;
    }
    const char f = b[j];
    const bool space = j > 0 && b[j - 1] == ' ';
    // A missing or zero count means 1, as usual for cursor moves.
    const int n = params.empty() || params[0] == 0 ? 1 : params[0];
    auto clampCol = [&](int c) { return c < 1 ? 1 : (c > cols_ ? cols_ : c); };
    auto clampRow = [&](int r) { return r < 1 ? 1 : (r > rows_ ? rows_ : r); };
    if (priv) {
      // Only mode 25, the cursor, is kept. Other private modes may be switched on or off without
      // effect, and any other private sequence is a failure.
      if (params == std::vector<int>{25} && (f == 'h' || f == 'l'))
        cursorShown_ = f == 'h';
      else if (f != 'h' && f != 'l')
        ADD_FAILURE() << "private sequence " << f;
      return j + 1;
    }
    if (space && f == 'q') {
      cursorStyle_ = n;
      return j + 1;
    }
    switch (f) {
      case 'H':
        // The row comes first: "5;12H" goes to row 5, column 12. Positions outside the grid are
        // drawn to its edge.
        row_ = clampRow(params.size() >= 1 && params[0] ? params[0] : 1);
        col_ = clampCol(params.size() >= 2 && params[1] ? params[1] : 1);
        break;
      case 'G':
        col_ = clampCol(n);
        break;
      case 'C':
        col_ = clampCol(col_ + n);
        break;
      case 'D':
        col_ = clampCol(col_ - n);
        break;
      case 'B':
        row_ = clampRow(row_ + n);
        break;
      case 'A':
        row_ = clampRow(row_ - n);
        break;
      case 'X':
        // Erasing stops at the end of the row and leaves the cursor where it is.
        for (int k = 0; k < n && col_ + k <= cols_; ++k)
          cells_[(row_ - 1) * cols_ + col_ - 1 + k] = Blank();
        break;
      case 'J':
        if (params.size() == 1 && params[0] == 2)
          for (auto& c : cells_) c = Blank();
        else
          ADD_FAILURE() << "erase other than the whole screen";
        break;
      case 'm':
        Sgr(params);
        break;
      default:
        ADD_FAILURE() << "sequence " << f;
    }
    // A wrap still pending is dropped here, so the next glyph goes to the cursor's cell. Private
    // and cursor style sequences have returned above and keep it.
    pending_ = false;
    return j + 1;
  }

  int cols_, rows_;
  std::vector<ModelCell> cells_;
  int col_ = 1, row_ = 1;
  // True once a glyph has filled the last column and the wrap is still to come.
  bool pending_ = false;
  int fg_ = -1, bg_ = -1;
  bool blink_ = false;
  bool cursorShown_ = true;
  int cursorStyle_ = 0;
};

}  // namespace termmodel
}  // namespace ombi
