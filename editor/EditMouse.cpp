// Placing the cursor and selecting with the mouse.
#include <algorithm>

#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Mouse.h"

namespace ombi {

std::size_t EditSession::PlaceAt(int dc, int dr) const {
  const int k = std::clamp(top + dr - 1, 0, LineCount() - 1);
  return std::min(starts[k] + static_cast<std::size_t>(std::max(dc, 0)), LastPos(k));
}

void EditSession::Mouse(const AreaCell& cell) {
  cursor = selStart = selEnd = PlaceAt(cell.dc, cell.dr);
  ShowPage();
  // While the button is held, the selection runs from the pressed place to the pointer.
  int x = MouseX(ctx), y = MouseY(ctx);
  while (MouseButtons(ctx) != 0) {
    ctx.platform.WaitMouse(ClockWaitMs(ctx));
    UpdateClock(ctx, false, kClockKeep);
    const int nx = MouseX(ctx), ny = MouseY(ctx);
    if (nx == x && ny == y) continue;
    x = nx;
    y = ny;
    cursor = selEnd = PlaceAt(x / 8 + 1 - area.left, y / 8 + 1 - (area.top - 1));
    ShowPage();
  }
  if (selStart > selEnd) std::swap(selStart, selEnd);
}

}  // namespace ombi
