#pragma once
// The remembered drawing window, colour roles, the standard areas, frames,
// the bottom message box and the fatal-error exit.
#include <string_view>

#include "shared/screen/Rect.h"
#include "shared/screen/ScreenUse.h"

namespace ombi {

// Colour roles.
enum ColourRole : int {
  kRoleNormal = 0,
  kRoleInverse = 1,
  kRoleHighlight = 2,
  kRoleBright = 3,
  kRoleAlert = 4,
  kRoleAccent = 9,
  kRolePrevious = 99,
};

void SetWindow(ScreenUse use, int left, int top, int right, int bottom);
void SetColourRole(ScreenUse use, int role);
void ClearWorkArea(ScreenUse use);
void EnterWorkArea(ScreenUse use);
void ClearBottomArea(ScreenUse use);
enum class FrameStyle { Raised, Pressed };

// A frame filling the rectangle (relative to the current window, clipped to
// it) in the current colours, the inside blank. A width of 0 or less draws
// only its left edge, a height of 0 or less only its top edge.
void DrawFrame(ScreenUse use, const Rect& place, FrameStyle style);
void ShowMessage(ScreenUse use, std::string_view text);
// ShowMessage, then a pause of one second: a notice the program goes on after.
void ShowNote(ScreenUse use, std::string_view text);
// Runs the hang-up handler (results are written as on a hang-up), then clears
// the screen, shows the text and ends the program with exit code 1.
[[noreturn]] void FatalError(ScreenUse use, std::string_view text);

// Small helpers over the current window (positions relative to it).
void GotoXY(ScreenUse use, int x, int y);
void Write(ScreenUse use, std::string_view cp850);
void WriteAt(ScreenUse use, int x, int y, std::string_view cp850);
void ClrEol(ScreenUse use);
void ClrScr(ScreenUse use);

}  // namespace ombi
