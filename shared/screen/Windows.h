#pragma once
// The remembered drawing window, colour roles, the standard areas, frames,
// the bottom message box and the fatal-error exit.
#include <string_view>

namespace ombi {

struct Context;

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

void SetWindow(Context& ctx, int left, int top, int right, int bottom);
void SetColourRole(Context& ctx, int role);
void ClearWorkArea(Context& ctx);
void EnterWorkArea(Context& ctx);
void ClearBottomArea(Context& ctx);
void DrawFrame(Context& ctx, int left, int top, int width, int height, int colour, int style);
void ShowMessage(Context& ctx, std::string_view text);
// ShowMessage, then a pause of one second: a notice the program goes on after.
void ShowNote(Context& ctx, std::string_view text);
// Runs the hang-up handler (results are written as on a hang-up), then clears
// the screen, shows the text and ends the program with exit code 1.
[[noreturn]] void FatalError(Context& ctx, std::string_view text);

// Small helpers over the current window (positions relative to it).
void GotoXY(Context& ctx, int x, int y);
void Write(Context& ctx, std::string_view cp850);
void WriteAt(Context& ctx, int x, int y, std::string_view cp850);
void ClrEol(Context& ctx);
void ClrScr(Context& ctx);

}  // namespace ombi
