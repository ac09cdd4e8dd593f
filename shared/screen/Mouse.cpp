#include "shared/screen/Mouse.h"

#include "shared/Context.h"
#include "shared/screen/WaitEvent.h"

namespace ombi {
namespace {

constexpr int kReleaseWaitMs = 200;

}  // namespace

void InitMouseAndCursor(Context& ctx) {
  ScreenState& st = ctx.screen;
  // "H" would set the BIOS video mode for the mouse driver; nothing to do here.
  st.mouseInUse = !ctx.settings.keyboardOnly && ctx.platform.MouseReset();
  st.clickCol = st.clickRow = 0;
  st.savedShape = ctx.Scr().Shape();
  if (st.savedShape.Hidden()) st.savedShape = CursorShape{};
  SetCursor(ctx, false, false);
}

bool MouseInUse(const Context& ctx) { return ctx.screen.mouseInUse; }

void MouseShow(Context& ctx) {
  if (ctx.screen.mouseInUse) ctx.platform.MouseShow();
}

void MouseHide(Context& ctx) {
  if (ctx.screen.mouseInUse) ctx.platform.MouseHide();
}

int MouseButtons(Context& ctx) { return ctx.screen.mouseInUse ? ctx.platform.MouseButtons() : 0; }

int MouseX(Context& ctx) { return ctx.screen.mouseInUse ? ctx.platform.MouseX() : 0; }
int MouseY(Context& ctx) { return ctx.screen.mouseInUse ? ctx.platform.MouseY() : 0; }

int MouseColumn(Context& ctx) { return MouseX(ctx) / 8 + 1 - (ctx.Scr().WindowLeft() - 1); }
int MouseRow(Context& ctx) { return MouseY(ctx) / 8 + 1 - (ctx.Scr().WindowTop() - 1); }

void SetCursor(Context& ctx, bool show, bool normal) {
  const CursorShape saved = ctx.screen.savedShape;
  if (!show)
    ctx.Scr().SetShape(CursorShape{32, 0});
  else if (normal)
    ctx.Scr().SetShape(saved);
  else
    ctx.Scr().SetShape(CursorShape{1, saved.end});
}

void WaitMouseReleased(Context& ctx) {
  if (!ctx.screen.mouseInUse) return;
  // Only the mouse ends this wait: keys typed meanwhile wait for their prompt.
  while (ctx.platform.MouseButtons() != 0) {
    ctx.platform.WaitMouse(kReleaseWaitMs);
    KeepWaitingKeys(ctx);
  }
}

}  // namespace ombi
