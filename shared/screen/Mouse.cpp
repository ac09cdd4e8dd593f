/*
 * Passes mouse calls on to the platform only while mouseInUse is set, and sets the text cursor's
 * shape. InitMouseAndCursor comes first, as it decides that flag and saves the shape that
 * SetCursor brings back. Without a mouse, the buttons, MouseX and MouseY read as 0.
 */
#include "shared/screen/Mouse.h"

#include "shared/platform/Platform.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/WaitEvent.h"

namespace ombi {
namespace {

constexpr int kReleaseWaitMs = 200;

}  // namespace

void InitMouseAndCursor(ScreenUse use) {
  ScreenState& st = use.screen;
  // "H" would set the BIOS video mode for the mouse driver; nothing to do here.
  st.mouseInUse = !use.keyboardOnly && use.platform.MouseReset();
  st.clickCol = st.clickRow = 0;
  st.savedShape = use.Scr().Shape();
  // A cursor hidden at the start is saved as the default shape instead.
  if (st.savedShape.Hidden()) st.savedShape = CursorShape{};
  SetCursor(use, false, false);
}

bool MouseInUse(ScreenUse use) { return use.screen.mouseInUse; }

void MouseShow(ScreenUse use) {
  if (use.screen.mouseInUse) use.platform.MouseShow();
}

void MouseHide(ScreenUse use) {
  if (use.screen.mouseInUse) use.platform.MouseHide();
}

int MouseButtons(ScreenUse use) { return use.screen.mouseInUse ? use.platform.MouseButtons() : 0; }

int MouseX(ScreenUse use) { return use.screen.mouseInUse ? use.platform.MouseX() : 0; }
int MouseY(ScreenUse use) { return use.screen.mouseInUse ? use.platform.MouseY() : 0; }

// Eight mouse units make a cell: X 80 is screen column 11, or column 10 in a window starting at 2.
int MouseColumn(ScreenUse use) { return MouseX(use) / 8 + 1 - (use.Scr().WindowLeft() - 1); }
int MouseRow(ScreenUse use) { return MouseY(use) / 8 + 1 - (use.Scr().WindowTop() - 1); }

void SetCursor(ScreenUse use, bool show, bool normal) {
  const CursorShape saved = use.screen.savedShape;
  if (!show)
    use.Scr().SetShape(CursorShape{32, 0});
  else if (normal)
    use.Scr().SetShape(saved);
  else
    use.Scr().SetShape(CursorShape{1, saved.end});
}

void WaitMouseReleased(ScreenUse use) {
  if (!use.screen.mouseInUse) return;
  // Only the mouse ends this wait: keys typed meanwhile wait for their prompt.
  while (use.platform.MouseButtons() != 0) {
    // The limit makes the loop collect typed keys while the button stays down.
    use.platform.WaitMouse(kReleaseWaitMs);
    KeepWaitingKeys(use);
  }
}

}  // namespace ombi
