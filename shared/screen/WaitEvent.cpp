#include "shared/screen/WaitEvent.h"

#include "shared/Context.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Mouse.h"

namespace ombi {
namespace {

KeptKey TakeKept(Context& ctx) {
  const KeptKey k = ctx.screen.keptKeys.front();
  ctx.screen.keptKeys.pop_front();
  return k;
}

}  // namespace

InputEvent WaitEvent(Context& ctx, const WaitOptions& options) {
  Platform& p = ctx.platform;
  const bool mouse = options.clicks && MouseInUse(ctx);
  if (mouse) MouseShow(ctx);
  InputEvent e;
  for (;;) {
    UpdateClock(ctx, false, options.clockMode);
    if (!ctx.screen.keptKeys.empty()) {
      const KeptKey k = TakeKept(ctx);
      e.key = k.key;
      e.shift = k.shift;
      break;
    }
    if (p.KeyWaiting()) {
      e.key = ReadKeyCode(p);
      e.shift = p.ShiftState();
      break;
    }
    if (const int buttons = mouse ? MouseButtons(ctx) : 0; buttons != 0) {
      e.kind = InputEvent::Kind::Click;
      e.buttons = buttons;
      e.col = MouseColumn(ctx);
      e.row = MouseRow(ctx);
      e.screenCol = MouseX(ctx) / 8 + 1;
      e.screenRow = MouseY(ctx) / 8 + 1;
      break;
    }
    p.WaitInput(ClockWaitMs(ctx));
  }
  if (mouse && options.hidePointer) MouseHide(ctx);
  return e;
}

void KeepWaitingKeys(Context& ctx) {
  while (ctx.platform.KeyWaiting()) {
    const int key = ReadKeyCode(ctx.platform);
    ctx.screen.keptKeys.push_back({key, ctx.platform.ShiftState()});
  }
}

bool KeyWaiting(Context& ctx) { return !ctx.screen.keptKeys.empty() || ctx.platform.KeyWaiting(); }

int TakeWaitingKey(Context& ctx) {
  if (!ctx.screen.keptKeys.empty()) return TakeKept(ctx).key;
  return ctx.platform.KeyWaiting() ? ReadKeyCode(ctx.platform) : kNoKey;
}

void DropWaitingKeys(Context& ctx) {
  while (ctx.platform.KeyWaiting()) ctx.platform.ReadKey();
}

}  // namespace ombi
