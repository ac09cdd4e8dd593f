// Layout of the field's text on its screen lines, drawing, and the cursor's
// place.
#include <algorithm>

#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"

namespace ombi {

void PutRun(Context& ctx, int x, int y, std::string_view text) {
  TextScreen& s = ctx.Scr();
  const int width = s.WindowRight() - s.WindowLeft() + 1;
  const int height = s.WindowBottom() - s.WindowTop() + 1;
  for (char c : text) {
    while (x > width) {
      x -= width;
      ++y;
    }
    if (y > height) return;
    if (x >= 1 && y >= 1)
      s.PutCell(s.WindowLeft() + x - 1, s.WindowTop() + y - 1,
                Cell{static_cast<uint8_t>(c), s.Attr()});
    ++x;
  }
}

int AnswerField::LineEnd(int p, int x) const {
  int i = p + kLineWidth - x;  // the last position that fits
  const int len = Length();
  if (mode == FieldMode::kBlanks) return std::min(i, len);  // words are cut anywhere
  if (len < i) return len;
  for (int j = i; j >= p; --j)
    if (Breaks.Has(At(j))) return j;
  return i;  // no break on the line: cut the word at the line's end
}

std::vector<FieldLine> AnswerField::Lines() const {
  std::vector<FieldLine> lines;
  const int len = Length();
  int p = 1;
  do {
    const int n = static_cast<int>(lines.size());
    const int x = n == 0 ? col : 1;
    const int e = std::max(LineEnd(p, x), std::min(p, len));  // at least one character
    lines.push_back({p, e, x, row + n});
    p = e + 1;
  } while (p <= len);
  return lines;
}

void AnswerField::ScreenPlace(int p, int& x, int& y) const {
  const std::vector<FieldLine> lines = Lines();
  for (const FieldLine& l : lines)
    if (p >= l.start && p <= l.end) {
      x = l.x + p - l.start;
      y = l.y;
      return;
    }
  // Just after the last character: on the last line when it fits there.
  const FieldLine& l = lines.back();
  x = l.x + p - l.start;
  y = l.y;
  if (x > kLineWidth) {
    x = 1;
    ++y;
  }
}

void AnswerField::Redraw() {
  pos = std::clamp(pos, 1, Length() + 1);
  const int last = LastFieldLine();
  const int winWidth = ctx.Scr().WindowRight() - ctx.Scr().WindowLeft() + 1;
  // After a line's text: cleared to the screen line's end, or on the field's
  // last line filled up to the field's end.
  auto fillAfter = [&](int n, int x, int y) {
    if (n < last) {
      if (x <= winWidth) {
        ctx.Scr().GotoXY(x, y);
        ctx.Scr().ClrEol();
      }
      return;
    }
    const int to = last == 0 ? col + maxLength - 1 : kLineWidth - 1;
    if (x <= to) PutRun(ctx, x, y, std::string(to - x + 1, fill));
  };
  const std::vector<FieldLine> lines = Lines();
  int n = 0;
  for (const FieldLine& l : lines) {
    const int count = l.end - l.start + 1;
    if (count > 0) PutRun(ctx, l.x, l.y, std::string_view(answer).substr(l.start - 1, count));
    fillAfter(n, l.x + std::max(count, 0), l.y);
    ++n;
  }
  for (; n <= last; ++n) fillAfter(n, 1, row + n);
  ScreenPlace(pos, curCol, curRow);
  if (helpKind == HelpKind::kCover) UpdateCover();
  ctx.Scr().GotoXY(curCol, curRow);
}

void AnswerField::PlaceCursor(int targetCol, int targetRow) {
  if (targetCol < 1) {
    targetCol = kLineWidth;
    --targetRow;
  }
  if (targetRow < row || (targetRow == row && targetCol < col)) {
    pos = 1;
    return;
  }
  const std::vector<FieldLine> lines = Lines();
  int t = targetRow - row;
  if (t >= static_cast<int>(lines.size())) {
    t = static_cast<int>(lines.size()) - 1;
    targetCol = kLineWidth;
  }
  const FieldLine& l = lines[t];
  if (targetCol > l.x + (l.end - l.start))
    pos = l.end + 1;
  else
    pos = l.start + (targetCol - l.x);
}

void AnswerField::ShowTextCursor() { SetCursor(ctx, true, insert); }

}  // namespace ombi
