#pragma once
// The bottom menu bar: a table of 20 buttons, drawing, choosing, and the
// [ENTREE] pauses.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "shared/screen/WaitEvent.h"  // DropWaitingKeys, which the prompts use with the menu

namespace ombi {

struct Context;

using ItemSet = std::vector<int>;

// hotKey is a key code (shared/platform/KeyCodes.h): an upper-case letter
// stands for both cases; kNoKey makes a button chosen by clicks only.
void DefineButton(Context& ctx, int n, int left, int top, int width, int height, int colour,
                  std::string_view label, int hotKey);
void DrawButton(Context& ctx, int n, int style);
void DrawMenu(Context& ctx, const ItemSet& set);
void FlashButton(Context& ctx, int left, int top, int width, int height, int colour,
                 std::string_view label);
// Waits for one key or click; the chosen button of the set, or 0.
int MenuSelect(Context& ctx, const ItemSet& set);
void WaitContinue(Context& ctx);
void WaitAndClear(Context& ctx);
void HoldCursor(Context& ctx, bool keep);

// Every program's slot 6 is the " [ENTREE]" button at (65, 23) with the
// Enter key, which the pauses offer.
constexpr int kEnterButton = 6;

}  // namespace ombi
