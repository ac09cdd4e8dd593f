#pragma once
// The bottom menu bar: a table of 20 buttons, drawing, choosing, and the
// [ENTREE] pauses.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "shared/platform/KeyCodes.h"
#include "shared/screen/Rect.h"
#include "shared/screen/ScreenUse.h"
#include "shared/screen/WaitEvent.h"  // DropWaitingKeys, which the prompts use with the menu
#include "shared/screen/Windows.h"    // FrameStyle

namespace ombi {

struct MenuItem;

using ItemSet = std::vector<int>;

constexpr int kMaxLabelLength = 12;  // longer labels are cut

// One row of a program's button table. A button without a label is an area
// that clicks choose, without the pressed look; one with an empty place is a
// hot key alone.
struct ButtonDef {
  int slot = 0;  // 1 to kButtonSlots
  Rect place{};  // screen cells
  std::string label{};
  // A key code (shared/platform/KeyCodes.h): an upper-case letter stands for
  // both cases; kNoKey makes a button chosen by clicks only.
  int hotKey = kNoKey;
  int colour = 15;  // kept with the button; frames use the current colours
};

// The place of a button in the bottom menu bar, rows 23 to 25.
constexpr Rect InMenuBar(int left, int width = 13) {
  return {.left = left, .top = 23, .width = width, .height = 3};
}

void DefineButton(ScreenUse use, const ButtonDef& def);
void DefineButtons(ScreenUse use, std::span<const ButtonDef> table);
void DrawButton(ScreenUse use, int n, FrameStyle style);
void DrawMenu(ScreenUse use, const ItemSet& set);
// Shows the button pressed, then raised again.
void FlashButton(ScreenUse use, const MenuItem& button);
// Waits for one key or click; the chosen button of the set, or 0.
int MenuSelect(ScreenUse use, const ItemSet& set);
void WaitContinue(ScreenUse use);
void WaitAndClear(ScreenUse use);
void HoldCursor(ScreenUse use, bool keep);

// Every program's slot 6 is the " [ENTREE]" button at (65, 23) with the
// Enter key, which the pauses offer.
constexpr int kEnterButton = 6;

}  // namespace ombi
