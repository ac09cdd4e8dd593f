// The widget's display lines and the page drawn from them.
#include <algorithm>

#include "editor/DisplayLines.h"
#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "shared/screen/Windows.h"

namespace ombi {

void EditSession::Relayout() {
  starts = DisplayLineStarts(text, static_cast<std::size_t>(area.width));
  // The blank after the end mark never starts a line of its own.
  if (starts.size() > 1 && starts.back() + 1 == text.size()) starts.pop_back();
}

// Every change of the text must end here: starts holds positions in the text, and the moves and
// the page rely on them.
void EditSession::Changed() {
  modified = true;
  Relayout();
}

std::size_t EditSession::LineEnd(int k) const {
  return k + 1 < LineCount() ? starts[k + 1] : text.size();
}

// On the last line LineEnd(k) - 1 is the blank after the end mark, so EndPos() caps it: a text of
// size 12 gives 10, not 11.
std::size_t EditSession::LastPos(int k) const { return std::min(LineEnd(k) - 1, EndPos()); }

int EditSession::LineOf(std::size_t p) const {
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), p) - starts.begin()) - 1;
}

bool EditSession::EndsPage(int k) const {
  const std::size_t end = LineEnd(k);
  return end > starts[k] && text[end - 1] == kPageMark;
}

int EditSession::LastShown(int fromTop) const {
  const int last = std::min(fromTop + area.height - 1, LineCount() - 1);
  for (int k = fromTop; k < last; ++k)
    if (EndsPage(k)) return k;  // nothing is shown below a page mark
  return last;
}

void EditSession::ShowPage() {
  // A cut or deletion may have left fewer lines than top.
  top = std::clamp(top, 0, LineCount() - 1);
  const int c = LineOf(cursor);
  if (c < top) top = c;
  while (c > LastShown(top)) ++top;

  TextScreen& scr = ctx.Scr();
  // The roles are set only to read their attributes; normal comes last so that it stays in force.
  SetColourRole(ctx, kRoleInverse);
  const uint8_t selected = scr.Attr();
  SetColourRole(ctx, kRoleNormal);
  const uint8_t normal = scr.Attr();
  const std::size_t selA = std::min(selStart, selEnd), selB = std::max(selStart, selEnd);
  const int last = LastShown(top);
  for (int r = 0; r < area.height; ++r) {
    const int k = top + r;
    const bool shown = k <= last;
    const std::size_t s = shown ? starts[k] : 0, e = shown ? LineEnd(k) : 0;
    const bool page = shown && EndsPage(k);
    // Every cell of the area is written, so blanks wipe what an earlier, longer line left; after a
    // page mark the rest of the row is underscores.
    for (int i = 0; i < area.width; ++i) {
      const std::size_t p = s + static_cast<std::size_t>(i);
      Cell cell{' ', normal};
      if (shown && p < e) {
        cell.ch = static_cast<uint8_t>(text[p]);
        if (p >= selA && p < selB) cell.attr = selected;
      } else if (page) {
        cell.ch = '_';
      }
      scr.PutCell(area.left + i, area.top + r, cell);
    }
  }
  scr.Window(1, 1, kScreenCols, kScreenRows);
  scr.GotoXY(area.left + static_cast<int>(cursor - starts[c]), area.top + (c - top));
}

}  // namespace ombi
