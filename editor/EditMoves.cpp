// The widget's cursor moves.
#include <algorithm>

#include "editor/EditSession.h"

namespace ombi {

namespace {

// kPageMark is not a break here, so a word move runs on through it.
bool WordBreak(char c) { return c == ' ' || c == kParagraphMark; }

}  // namespace

void EditSession::Left() {
  if (cursor > 0) --cursor;
}

void EditSession::Right() {
  if (cursor < EndPos()) ++cursor;
}

// The offset within the line is taken from the cursor itself, so crossing a shorter line shortens
// it for the next move too.
void EditSession::Up() {
  const int c = LineOf(cursor);
  if (c == 0) return;
  cursor = std::min(starts[c - 1] + (cursor - starts[c]), LastPos(c - 1));
  if (cursor == 0) top = 0;
}

void EditSession::Down() {
  const int c = LineOf(cursor);
  if (c + 1 >= LineCount()) return;
  cursor = std::min(starts[c + 1] + (cursor - starts[c]), LastPos(c + 1));
}

void EditSession::LineStart() { cursor = starts[LineOf(cursor)]; }

void EditSession::LineEndKey() { cursor = LastPos(LineOf(cursor)); }

void EditSession::PageUp() {
  if (cursor != starts[top]) {
    cursor = starts[top];
    return;
  }
  // Up by a page, but never past the first line of a page.
  int k = top;
  for (int i = 0; i < area.height && k > 0; ++i) {
    if (k != top && EndsPage(k - 1)) break;
    --k;
  }
  top = k;
  cursor = starts[top];
}

void EditSession::PageDown() {
  const int c = LineOf(cursor);
  const int row = c - top;
  const std::size_t offset = cursor - starts[c];
  const int last = LastShown(top);
  const int next = EndsPage(last) ? last + 1 : top + area.height;
  // Too few lines for the same row: with height 10, top 0, row 4 and 12 lines, next is 10 and 14
  // exceeds 11, so the cursor goes to the end mark.
  if (next + row > LineCount() - 1) {
    if (next <= LineCount() - 1) top = next;
    cursor = EndPos();
    return;
  }
  top = next;
  const int target = std::min(next + row, LastShown(next));
  cursor = std::min(starts[target] + offset, LastPos(target));
}

void EditSession::TextStart() {
  cursor = 0;
  top = 0;
}

void EditSession::TextEnd() { cursor = EndPos(); }

void EditSession::WordLeft() {
  // Starting two back skips a break just before the cursor. In "ab cd" the cursor goes from 5 to
  // the blank at 2, then to 0.
  std::size_t q = cursor >= 2 ? cursor - 2 : 0;
  while (q > 0 && !WordBreak(text[q])) --q;
  cursor = q;
}

void EditSession::WordRight() {
  // With no characters, EndPos() - 1 would wrap round and the cursor would end up past the end
  // mark.
  if (EndPos() == 0) return;
  std::size_t q = std::min(cursor + 2, EndPos() - 1);
  while (q < EndPos() && !WordBreak(text[q])) ++q;
  // The character before the break; a move to the right never goes left.
  cursor = std::max(cursor, q - (q > 0 ? 1 : 0));
}

void EditSession::TabRight() { cursor = std::min(cursor + 10, EndPos()); }

void EditSession::TabLeft() { cursor = cursor >= 10 ? cursor - 10 : 0; }

}  // namespace ombi
