/*
 * Waits for one key or click and manages keys read ahead of their prompt. Each round updates the
 * clock, then looks at the kept keys, the platform's keys and the mouse, in that order, and
 * otherwise waits until the clock's next second at most. Kept keys are older than those still on
 * the platform, so readers take them first to hold the typing order.
 */
#include "shared/screen/WaitEvent.h"

#include "shared/platform/KeyCodes.h"
#include "shared/platform/Platform.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/ScreenState.h"

namespace ombi {
namespace {

KeptKey TakeKept(ScreenState& st) {
  const KeptKey k = st.keptKeys.front();
  st.keptKeys.pop_front();
  return k;
}

}  // namespace

InputEvent WaitEvent(ScreenUse use, const WaitOptions& options) {
  Platform& p = use.platform;
  const bool mouse = options.clicks && MouseInUse(use);
  if (mouse) MouseShow(use);
  InputEvent e;
  for (;;) {
    UpdateClock(use, false, options.clockMode);
    if (!use.screen.keptKeys.empty()) {
      const KeptKey k = TakeKept(use.screen);
      e.key = k.key;
      e.shift = k.shift;
      break;
    }
    if (p.KeyWaiting()) {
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
    // An early return without input does no harm: the loop looks again.
    p.WaitInput(ClockWaitMs(use));
  }
  if (mouse && options.hidePointer) MouseHide(use);
  return e;
}

void KeepWaitingKeys(ScreenUse use) {
  while (use.platform.KeyWaiting()) {
    const int key = ReadKeyCode(use.platform);
    // The shift state is stored now, as it may have changed by the time a prompt takes the key.
    use.screen.keptKeys.push_back({key, use.platform.ShiftState()});
  }
}

bool KeyWaiting(ScreenUse use) { return !use.screen.keptKeys.empty() || use.platform.KeyWaiting(); }

int TakeWaitingKey(ScreenUse use) {
  if (!use.screen.keptKeys.empty()) return TakeKept(use.screen).key;
  return use.platform.KeyWaiting() ? ReadKeyCode(use.platform) : kNoKey;
}

void DropWaitingKeys(ScreenUse use) {
  while (use.platform.KeyWaiting()) use.platform.ReadKey();
}

}  // namespace ombi
