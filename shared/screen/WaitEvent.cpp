#include "shared/screen/WaitEvent.h"

#include "shared/platform/KeyCodes.h"
#include "shared/platform/Platform.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/ScreenState.h"

namespace ombi {

InputEvent WaitEvent(ScreenUse use, const WaitOptions& options) {
  Platform& p = use.platform;
  const bool mouse = options.clicks && MouseInUse(use);
  if (mouse) MouseShow(use);
  InputEvent e;
  for (;;) {
    UpdateClock(use, false, options.clockMode);
    if (p.KeyWaiting()) {
      e.kind = InputEvent::Kind::Key;
      e.key = ReadKeyCode(p);
      e.shift = p.ShiftState();
      break;
    }
    if (const int buttons = mouse ? MouseButtons(use) : 0; buttons != 0) {
      e.kind = InputEvent::Kind::Click;
      e.buttons = buttons;
      e.col = MouseColumn(use);
      e.row = MouseRow(use);
      e.screenCol = MouseX(use) / 8 + 1;
      e.screenRow = MouseY(use) / 8 + 1;
      break;
    }
    p.WaitInput(ClockWaitMs(use));
  }
  if (mouse && options.hidePointer) MouseHide(use);
  return e;
}

int TakeWaitingKey(ScreenUse use) {
  return use.platform.KeyWaiting() ? ReadKeyCode(use.platform) : kNoKey;
}

void DropWaitingKeys(ScreenUse use) {
  while (use.platform.KeyWaiting()) use.platform.ReadKey();
}

}  // namespace ombi
