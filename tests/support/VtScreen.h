/*
 * Feed passes each byte to Step, a state machine that prints characters, moves the cursor or
 * collects an escape sequence. Its state lives in the members, so a sequence or a UTF-8 character
 * may be split between two calls of Feed. Printing goes through Put and LineFeed, which wrap and
 * scroll, while Csi carries out a finished command. The public readers count rows and columns from
 * 1, but the cursor and Index count from 0.
 */
#pragma once
// A small terminal for tests and benchmarks: it plays the bytes a program
// sends (UTF-8 text, cursor moves, erasing, the usual CSI commands) onto a
// grid of cells, so that what a screen shows is asserted, not the bytes that
// drew it. Colours, modes and queries are read and ignored.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombi::vt {

class VtScreen {
 public:
  explicit VtScreen(int cols = 80, int rows = 25)
      : cols_(cols), rows_(rows), cells_(static_cast<size_t>(cols * rows), " ") {}

  void Feed(std::string_view bytes) {
    for (char ch : bytes) Step(static_cast<unsigned char>(ch));
  }

  // Row r (from 1), UTF-8, trailing blanks dropped.
  std::string Row(int r) const {
    std::string s;
    for (int c = 0; c < cols_; ++c) s += cells_[Index(c, r - 1)];
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // The text of columns c to c + n - 1 of row r (from 1), blanks kept.
  std::string Text(int c, int r, int n) const {
    std::string s;
    // Stops at the right edge, so the text may be shorter than n columns.
    for (int i = 0; i < n && c - 1 + i < cols_; ++i) s += cells_[Index(c - 1 + i, r - 1)];
    return s;
  }
  std::string All() const {
    std::string s;
    for (int r = 1; r <= rows_; ++r) s += Row(r) + "\n";
    return s;
  }
  // Looks at one row at a time, with trailing blanks dropped: text that runs over two rows is not
  // found, nor is a blank after the last word of a row.
  bool Shows(std::string_view text) const {
    for (int r = 1; r <= rows_; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  // Where text begins (column and row from 1), or {0, 0}.
  std::pair<int, int> Find(std::string_view text) const {
    for (int r = 1; r <= rows_; ++r) {
      std::string row;
      // A cell may hold several bytes, so an offset in the row is not a column. With "é" then "a",
      // the offsets 0, 1 and 2 map to columns 1, 1 and 2, and "a", found at offset 2, is in column
      // 2.
      std::vector<int> colOf;  // byte offset -> column
      for (int c = 0; c < cols_; ++c) {
        const std::string& g = cells_[Index(c, r - 1)];
        for (size_t k = 0; k < g.size(); ++k) colOf.push_back(c + 1);
        row += g;
      }
      const size_t at = row.find(text);
      if (at != std::string::npos) return {colOf[at], r};
    }
    return {0, 0};
  }

 private:
  enum class State { Ground, Escape, Charset, Csi, String, StringEscape };

  size_t Index(int c, int r) const { return static_cast<size_t>(r * cols_ + c); }

  void Step(unsigned char b) {
    switch (state_) {
      case State::Ground:
        return Ground(b);
      case State::Escape:
        return Escape(b);
      case State::Charset:
        // Swallows the one byte that names the character set, so the B of ESC ( B is not printed.
        state_ = State::Ground;
        return;
      case State::Csi:
        // A byte from 0x40 to 0x7e ends the command and names it. Ground is restored before Csi
        // runs, ready for the next byte.
        if (b >= 0x40 && b <= 0x7e) {
          state_ = State::Ground;
          Csi(static_cast<char>(b));
        } else if (b >= 0x20) {
          params_ += static_cast<char>(b);
        }
        return;
      case State::String:  // OSC, DCS and the like, up to BEL or ST
        if (b == 7) state_ = State::Ground;
        if (b == 0x1b) state_ = State::StringEscape;
        return;
      case State::StringEscape:
        // Only ESC and a backslash close the string; after any other byte the string goes on.
        state_ = b == '\\' ? State::Ground : State::String;
        return;
    }
  }

  void Ground(unsigned char b) {
    // The character reaches the grid only when its last byte has come: 0xe2 sets two bytes to wait
    // for, and the second one calls Put.
    if (utf8Left_ > 0 && (b & 0xc0) == 0x80) {
      glyph_ += static_cast<char>(b);
      if (--utf8Left_ == 0) Put(glyph_);
      return;
    }
    // Any other byte drops an unfinished character and is then handled for itself.
    utf8Left_ = 0;
    if (b == 0x1b) {
      state_ = State::Escape;
    } else if (b == '\r') {
      col_ = 0;
    } else if (b == '\n' || b == 0x0b || b == 0x0c) {
      LineFeed();
    } else if (b == '\b') {
      // After a full row the cursor stands one past the last column, so it is brought back first:
      // on 80 columns, 80 becomes 79 and then 78.
      col_ = std::min(col_, cols_ - 1);
      if (col_ > 0) --col_;
    } else if (b == '\t') {
      // Goes to the next multiple of 8, at most the last column: 0 gives 8, 8 gives 16, and 79
      // stays on 80 columns.
      col_ = std::min(cols_ - 1, (col_ / 8 + 1) * 8);
    } else if (b >= 0x20 && b < 0x7f) {
      Put(std::string(1, static_cast<char>(b)));
    } else if (b >= 0xc0 && b < 0xf8) {
      glyph_ = std::string(1, static_cast<char>(b));
      utf8Left_ = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : 1;
    }
  }

  void Escape(unsigned char b) {
    state_ = State::Ground;
    switch (b) {
      case '[':
        params_.clear();
        state_ = State::Csi;
        break;
      case ']':
      case 'P':
      case '_':
      case '^':
        state_ = State::String;
        break;
      case '(':
      case ')':
      case '*':
      case '+':
        state_ = State::Charset;
        break;
      case '7':
        savedCol_ = col_;
        savedRow_ = row_;
        break;
      case '8':
        col_ = savedCol_;
        row_ = savedRow_;
        break;
      case 'D':
        LineFeed();
        break;
      case 'E':
        col_ = 0;
        LineFeed();
        break;
      case 'M':
        if (row_ > 0) --row_;
        break;
      case 'c':
        Clear(0, rows_ * cols_);
        col_ = row_ = 0;
        break;
      default:
        break;
    }
  }

  void Put(const std::string& g) {
    // The wrap waits for the next character. Filling the last column leaves col_ at cols_, so a
    // full bottom row does not scroll until something more is printed.
    if (col_ >= cols_) {
      col_ = 0;
      LineFeed();
    }
    cells_[Index(col_, row_)] = g;
    last_ = g;
    ++col_;
  }

  void LineFeed() {
    if (row_ < rows_ - 1) {
      ++row_;
      return;
    }
    // On the bottom row the top row is dropped and a blank one added, which keeps the grid at
    // rows_ times cols_ cells and the cursor on its row.
    cells_.erase(cells_.begin(), cells_.begin() + cols_);
    cells_.insert(cells_.end(), static_cast<size_t>(cols_), " ");
  }

  // Blanks the cells from from up to but not including to, cut to the grid.
  void Clear(int from, int to) {
    for (int i = std::max(0, from); i < std::min(to, rows_ * cols_); ++i)
      cells_[static_cast<size_t>(i)] = " ";
  }

  // Reads the numbers, with -1 for one left out: "5;;3" gives 5, -1, 3, and an empty text gives a
  // single -1.
  std::vector<int> Params() const {
    std::vector<int> p;
    int v = -1;
    for (char c : params_) {
      if (c >= '0' && c <= '9') {
        v = (v < 0 ? 0 : v * 10) + (c - '0');
      } else if (c == ';' || c == ':') {
        p.push_back(v);
        v = -1;
      }
    }
    p.push_back(v);
    return p;
  }

  void Csi(char final) {
    if (!params_.empty() &&
        (params_[0] == '?' || params_[0] == '>' || params_[0] == '=' || params_[0] == '<'))
      return;  // modes and queries
    if (!params_.empty() && params_.back() >= 0x20 && params_.back() <= 0x2f)
      return;  // with an intermediate: cursor shape and the like
    const std::vector<int> p = Params();
    // For counts and positions, where 0 and a missing number both mean the default; raw keeps 0,
    // which is a mode of its own for J and K.
    auto arg = [&p](size_t i, int dflt) { return i < p.size() && p[i] > 0 ? p[i] : dflt; };
    auto raw = [&p](size_t i) { return i < p.size() && p[i] >= 0 ? p[i] : 0; };
    const int n = arg(0, 1);
    // Brings a cursor waiting past the last column back into its row; otherwise an erase from the
    // cursor would begin on the next row.
    col_ = std::min(col_, cols_ - 1);
    switch (final) {
      case 'H':
      case 'f':
        // Positions arrive counted from 1 and are cut to the grid: "5;10" sets row_ to 4 and col_
        // to 9.
        row_ = std::min(rows_, arg(0, 1)) - 1;
        col_ = std::min(cols_, arg(1, 1)) - 1;
        break;
      case 'A':
        row_ = std::max(0, row_ - n);
        break;
      case 'B':
      case 'e':
        row_ = std::min(rows_ - 1, row_ + n);
        break;
      case 'C':
      case 'a':
        col_ = std::min(cols_ - 1, col_ + n);
        break;
      case 'D':
        col_ = std::max(0, col_ - n);
        break;
      case 'E':
        row_ = std::min(rows_ - 1, row_ + n);
        col_ = 0;
        break;
      case 'F':
        row_ = std::max(0, row_ - n);
        col_ = 0;
        break;
      case 'G':
      case '`':
        col_ = std::min(cols_, n) - 1;
        break;
      case 'd':
        row_ = std::min(rows_, n) - 1;
        break;
      case 'J': {
        const int at = row_ * cols_ + col_;
        const int mode = raw(0);
        if (mode == 0) Clear(at, rows_ * cols_);
        // The cursor's own cell is erased too, hence the + 1.
        if (mode == 1) Clear(0, at + 1);
        if (mode >= 2) Clear(0, rows_ * cols_);
        break;
      }
      case 'K': {
        const int start = row_ * cols_;
        const int mode = raw(0);
        if (mode == 0) Clear(start + col_, start + cols_);
        if (mode == 1) Clear(start, start + col_ + 1);
        if (mode == 2) Clear(start, start + cols_);
        break;
      }
      case 'X':
        // Stops at the end of the row and leaves the cursor where it is.
        Clear(row_ * cols_ + col_, row_ * cols_ + std::min(cols_, col_ + n));
        break;
      case 'b':
        // Repeats the last character printed, with Put's wrapping; before anything was printed it
        // does nothing.
        for (int i = 0; i < n && !last_.empty(); ++i) Put(last_);
        break;
      case '@': {
        auto line = cells_.begin() + row_ * cols_;
        for (int i = 0; i < n && col_ < cols_; ++i) {
          // Dropping the row's last cell before inserting a blank at the cursor keeps the rows
          // below in place.
          cells_.erase(line + cols_ - 1);
          cells_.insert(line + col_, " ");
        }
        break;
      }
      case 'P': {
        auto line = cells_.begin() + row_ * cols_;
        for (int i = 0; i < n && col_ < cols_; ++i) {
          // The rest of the row moves left and a blank enters at its right end, so the other rows
          // do not shift.
          cells_.erase(line + col_);
          cells_.insert(line + cols_ - 1, " ");
        }
        break;
      }
      case 's':
        savedCol_ = col_;
        savedRow_ = row_;
        break;
      case 'u':
        col_ = savedCol_;
        row_ = savedRow_;
        break;
      default:
        break;  // colours, scrolling margins and the rest
    }
  }

  int cols_, rows_;
  // Row after row, one character to a cell as its UTF-8 bytes; a blank cell holds a space, not an
  // empty string.
  std::vector<std::string> cells_;
  int col_ = 0, row_ = 0, savedCol_ = 0, savedRow_ = 0;
  State state_ = State::Ground;
  std::string params_, glyph_, last_;
  int utf8Left_ = 0;
};

}  // namespace ombi::vt
