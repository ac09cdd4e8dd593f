// Mouse pointing in the answer field.
#include "shared/answer/AnswerField.h"
#include "shared/screen/Mouse.h"

namespace ombi {

void AnswerField::ReadClick(const InputEvent& click) {
  AnswerResult& a = result;
  a.clickButtons = click.buttons;
  a.lastClickCol = click.col;
  a.lastClickRow = click.row;
  WaitMouseReleased(ctx);
  const int c = a.lastClickCol, r = a.lastClickRow;
  // A click before the field, or beyond the text of a fixed field, leaves it.
  if ((r - row) * kLineWidth + (c - col) + 1 < 1) {
    pos = 1;
    if (fixed) done = true;
  } else {
    PlaceCursor(c, r);
    if (fixed && pos > Length()) done = true;
  }
  if (!done) Redraw();
}

void AnswerField::SplitOrJoinAtCursor() {
  const int len = Length();
  if (pos < 2 || pos > len) return;
  if (At(pos) != ' ' && At(pos - 1) != ' ') {
    if (len >= maxLength) return;  // no room for one more blank
    answer.insert(answer.begin() + (pos - 1), ' ');
  } else if (At(pos) == ' ') {
    answer.erase(pos - 1, 1);
  }
  Redraw();
}

}  // namespace ombi
