#include "shared/text/LayoutEnd.h"

#include "shared/text/Spacing.h"

namespace ombi {
namespace {

constexpr int kLineWidth = 78;

// One character written at the cursor: past the last column the cursor goes
// to the start of the next line, as the screen's window does.
void Advance(TextPlace& at, int count) {
  for (int i = 0; i < count; ++i)
    if (++at.col > kLineWidth) {
      at.col = 1;
      ++at.row;
    }
}

}  // namespace

TextPlace LayoutEnd(std::string_view title, const WordRows& rows, TextPlace from) {
  TextPlace at = from;
  for (char c : title) {
    if (c == '\r')
      at.col = 1;
    else if (c == '\n')
      ++at.row;
    else
      Advance(at, 1);
  }
  for (int r = 1; r <= rows.rowCount; ++r) {
    const WordList& row = rows.rows[r];
    for (int j = 1; j <= row.wordCount; ++j) {
      const std::string& w = row.words[j];
      const std::string_view n = WordOrBlank(row, j + 1), z = WordOrBlank(row, j + 2);
      if (at.col + WordWidth(w, n, z) - 1 > kLineWidth) {
        at.col = 1;
        ++at.row;
      }
      Advance(at, static_cast<int>(w.size()));
      Advance(at, static_cast<int>(SpacingAfter(w, n, at.col).size()));
    }
  }
  return at;
}

}  // namespace ombi
