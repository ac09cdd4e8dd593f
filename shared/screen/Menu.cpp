/*
 * Keeps a table of buttons in the screen state, draws them, and turns one key or click into a slot
 * number. DefineButton has to fill a slot before it can be drawn or chosen. MenuSelect waits
 * through WaitEvent, and the pauses repeat it until the Enter button is chosen, so that slot must
 * be defined or they never end.
 */
#include "shared/screen/Menu.h"

#include "shared/platform/Platform.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

void DrawButtonShape(ScreenUse use, const MenuItem& b, FrameStyle style) {
  DrawFrame(use, b.place, style);
  // Centres the label: 9 characters in a width of 13 start 2 columns in from the left.
  WriteAt(use, b.place.left + (b.place.width - static_cast<int>(b.label.size())) / 2,
          b.place.top + 1, b.label);
}

}  // namespace

void DefineButton(ScreenUse use, const ButtonDef& def) {
  if (def.slot < 1 || def.slot > kButtonSlots) return;
  MenuItem& b = use.screen.buttons[def.slot];
  b.place = def.place;
  b.colour = def.colour;
  b.label = def.label.substr(0, kMaxLabelLength);
  b.hotKey = def.hotKey;
  b.defined = true;
}

void DefineButtons(ScreenUse use, std::span<const ButtonDef> table) {
  for (const ButtonDef& def : table) DefineButton(use, def);
}

void DrawButton(ScreenUse use, int n, FrameStyle style) {
  if (n < 1 || n > kButtonSlots || !use.screen.buttons[n].defined) return;
  DrawButtonShape(use, use.screen.buttons[n], style);
}

void DrawMenu(ScreenUse use, const ItemSet& set) {
  // Going by slot rather than by set draws a number listed twice only once.
  for (int n = 1; n <= kButtonSlots; ++n)
    for (int m : set)
      if (m == n) {
        DrawButton(use, n, FrameStyle::Raised);
        break;
      }
}

void FlashButton(ScreenUse use, const MenuItem& button) {
  MouseHide(use);
  DrawButtonShape(use, button, FrameStyle::Pressed);
  MouseShow(use);
  // A held mouse button keeps the pressed look until its release; otherwise it lasts 200 ms.
  if (MouseInUse(use) && use.platform.MouseButtons() != 0)
    WaitMouseReleased(use);
  else
    use.platform.Delay(200);
  MouseHide(use);
  DrawButtonShape(use, button, FrameStyle::Raised);
  MouseShow(use);
  use.platform.Delay(100);
}

int MenuSelect(ScreenUse use, const ItemSet& set) {
  WaitMouseReleased(use);
  // Keys typed while a button was held are already in the kept keys, so this drop spares them.
  DropWaitingKeys(use);
  const InputEvent e = WaitEvent(use, {.hidePointer = false});
  // Buttons are looked up in slot order, so the lower slot wins.
  auto inSet = [&](int n) {
    for (int m : set)
      if (m == n && use.screen.buttons[n].defined) return true;
    return false;
  };
  int chosen = 0;
  if (e.IsKey()) {
    int key = e.key;
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    use.screen.lastKey = key;
    for (int n = 1; n <= kButtonSlots && !chosen; ++n)
      if (inSet(n) && use.screen.buttons[n].hotKey == key) chosen = n;
  } else {
    const int col = e.screenCol, row = e.screenRow;
    for (int n = 1; n <= kButtonSlots && !chosen; ++n) {
      if (inSet(n) && use.screen.buttons[n].place.Contains(col, row)) chosen = n;
    }
  }
  if (chosen && !use.screen.buttons[chosen].label.empty())
    FlashButton(use, use.screen.buttons[chosen]);
  // WaitEvent was told to leave the pointer shown.
  MouseHide(use);
  return chosen;
}

void WaitContinue(ScreenUse use) {
  ClearBottomArea(use);
  DrawButton(use, kEnterButton, FrameStyle::Raised);
  while (MenuSelect(use, {kEnterButton}) != kEnterButton) {
  }
  ClearBottomArea(use);
}

void WaitAndClear(ScreenUse use) {
  WaitContinue(use);
  ClearWorkArea(use);
}

void HoldCursor(ScreenUse use, bool keep) {
  if (keep) {
    use.screen.heldCol = use.Scr().CursorCol();
    use.screen.heldRow = use.Scr().CursorRow();
    return;
  }
  WaitContinue(use);
  EnterWorkArea(use);
  // The held position counts from the screen's corner, GotoXY from the work area's at (2, 3):
  // screen (10, 8) becomes (9, 6).
  use.Scr().GotoXY(use.screen.heldCol - 1, use.screen.heldRow - 2);
}

}  // namespace ombi
