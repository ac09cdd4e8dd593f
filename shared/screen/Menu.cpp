/*
 * Keeps a table of button slots, draws them and turns one key or click into a slot number.
 * DefineButton fills a slot, DrawMenu shows a set of them, and MenuSelect waits through WaitEvent,
 * matches the input against that set and flashes the choice. The pauses at the end are built on
 * MenuSelect with the Enter button. Drawing is relative to the current window while clicks are
 * compared in screen cells, so the two agree only when the window starts at (1, 1).
 */
#include "shared/screen/Menu.h"

#include "shared/Context.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

void DrawButtonShape(Context& ctx, int left, int top, int width, int height, int colour,
                     std::string_view label, int style) {
  DrawFrame(ctx, left, top, width, height, colour, style);
  // Centres the label: width 12 with 8 characters starts 2 cells in.
  WriteAt(ctx, left + (width - static_cast<int>(label.size())) / 2, top + 1, label);
}

}  // namespace

void DefineButton(Context& ctx, int n, int left, int top, int width, int height, int colour,
                  std::string_view label, int hotKey) {
  if (n < 1 || n > kButtonSlots) return;
  MenuItem& b = ctx.screen.buttons[n];
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  b.colour = colour;
  b.label = std::string(label.substr(0, 12));
  b.hotKey = hotKey;
  b.defined = true;
}

void DrawButton(Context& ctx, int n, int style) {
  if (n < 1 || n > kButtonSlots || !ctx.screen.buttons[n].defined) return;
  const MenuItem& b = ctx.screen.buttons[n];
  DrawButtonShape(ctx, b.left, b.top, b.width, b.height, b.colour, b.label, style);
}

void DrawMenu(Context& ctx, const ItemSet& set) {
  // Draws in slot order whatever the set's order; the break draws a repeated number once.
  for (int n = 1; n <= kButtonSlots; ++n)
    for (int m : set)
      if (m == n) {
        DrawButton(ctx, n, 0);
        break;
      }
}

void FlashButton(Context& ctx, int left, int top, int width, int height, int colour,
                 std::string_view label) {
  MouseHide(ctx);
  DrawButtonShape(ctx, left, top, width, height, colour, label, 1);
  MouseShow(ctx);
  // A button chosen by mouse looks pressed until the mouse is released, one chosen by key for 200
  // ms.
  if (MouseInUse(ctx) && ctx.platform.MouseButtons() != 0)
    WaitMouseReleased(ctx);
  else
    ctx.platform.Delay(200);
  MouseHide(ctx);
  DrawButtonShape(ctx, left, top, width, height, colour, label, 0);
  MouseShow(ctx);
  ctx.platform.Delay(100);
}

int MenuSelect(Context& ctx, const ItemSet& set) {
  // WaitEvent reports a button that is merely down, so the click that ended the last prompt would
  // otherwise choose here too.
  WaitMouseReleased(ctx);
  DropWaitingKeys(ctx);
  const InputEvent e = WaitEvent(ctx, {.hidePointer = false});
  // Buttons are looked up in slot order, so the lower slot wins.
  auto inSet = [&](int n) {
    for (int m : set)
      if (m == n && ctx.screen.buttons[n].defined) return true;
    return false;
  };
  int chosen = 0;
  if (e.IsKey()) {
    int key = e.key;
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    ctx.screen.lastKey = key;
    for (int n = 1; n <= kButtonSlots && !chosen; ++n)
      if (inSet(n) && ctx.screen.buttons[n].hotKey == key) chosen = n;
  } else {
    const int col = e.screenCol, row = e.screenRow;
    for (int n = 1; n <= kButtonSlots && !chosen; ++n) {
      const MenuItem& b = ctx.screen.buttons[n];
      // Right and bottom limits are exclusive: left 65 and width 10 cover columns 65 to 74.
      if (inSet(n) && b.left <= col && col < b.left + b.width && b.top <= row &&
          row < b.top + b.height)
        chosen = n;
    }
  }
  if (chosen && !ctx.screen.buttons[chosen].label.empty()) {
    const MenuItem& b = ctx.screen.buttons[chosen];
    FlashButton(ctx, b.left, b.top, b.width, b.height, b.colour, b.label);
  }
  MouseHide(ctx);
  return chosen;
}

void WaitContinue(Context& ctx) {
  ClearBottomArea(ctx);
  DrawButton(ctx, kEnterButton, 0);
  // Other keys and clicks elsewhere return 0, so the wait starts again.
  while (MenuSelect(ctx, {kEnterButton}) != kEnterButton) {
  }
  ClearBottomArea(ctx);
}

void WaitAndClear(Context& ctx) {
  WaitContinue(ctx);
  ClearWorkArea(ctx);
}

void HoldCursor(Context& ctx, bool keep) {
  if (keep) {
    ctx.screen.heldCol = ctx.Scr().CursorCol();
    ctx.screen.heldRow = ctx.Scr().CursorRow();
    return;
  }
  WaitContinue(ctx);
  EnterWorkArea(ctx);
  // The held position is in screen cells, and the work area starts at (2, 3): screen cell (2, 3)
  // becomes (1, 1).
  ctx.Scr().GotoXY(ctx.screen.heldCol - 1, ctx.screen.heldRow - 2);
}

}  // namespace ombi
