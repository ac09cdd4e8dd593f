/*
 * Loops over clock, keyboard and mouse until one gives an event, sleeping in the platform between
 * rounds.
 */
#include "shared/screen/WaitEvent.h"

#include "shared/Context.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Mouse.h"

namespace ombi {

InputEvent WaitEvent(Context& ctx, const WaitOptions& options) {
  Platform& p = ctx.platform;
  const bool mouse = options.clicks && MouseInUse(ctx);
  if (mouse) MouseShow(ctx);
  InputEvent e;
  for (;;) {
    UpdateClock(ctx, false, options.clockMode);
    if (p.KeyWaiting()) {
      e.kind = InputEvent::Kind::Key;
      e.key = ReadKeyCode(p);
      e.shift = p.ShiftState();
      break;
    }
    if (const int buttons = mouse ? MouseButtons(ctx) : 0; buttons != 0) {
      e.kind = InputEvent::Kind::Click;
      e.buttons = buttons;
      e.col = MouseColumn(ctx);
      e.row = MouseRow(ctx);
      // Pixels to cells of 8: x 0 to 7 is column 1, x 15 is column 2.
      e.screenCol = MouseX(ctx) / 8 + 1;
      e.screenRow = MouseY(ctx) / 8 + 1;
      break;
    }
    // Wakes by the next second at the latest, so the loop's top can redraw the clock; an early
    // wake just checks again.
    p.WaitInput(ClockWaitMs(ctx));
  }
  if (mouse && options.hidePointer) MouseHide(ctx);
  return e;
}

int TakeWaitingKey(Context& ctx) {
  return ctx.platform.KeyWaiting() ? ReadKeyCode(ctx.platform) : kNoKey;
}

void DropWaitingKeys(Context& ctx) {
  while (ctx.platform.KeyWaiting()) ctx.platform.ReadKey();
}

}  // namespace ombi
