/*
 * Runs a two-character number field on the screen. The key step edits the text and position, the
 * value is worked out again after each handled key, and the loop redraws until Enter, Escape or a
 * click. A value of -1 stands for a field that is no number.
 */
#include "editor/TakeTwoDigits.h"

#include "shared/Context.h"
#include "shared/answer/NumberText.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {

TwoDigits TwoDigitsOf(int number) {
  TwoDigits f;
  if (number >= 0 && number <= 99) f.text = RightAligned(number, 2);
  return f;
}

bool TwoDigitsKey(TwoDigits& f, int key) {
  if ((key >= '0' && key <= '9') || key == ' ') {
    const char c = static_cast<char>(key);
    // A different first character starts a new number: on " 7", typing 1 gives "1 " and then 2
    // gives "12". The same character keeps the second one.
    if (f.pos == 1 && f.text[0] != c) f.text = "  ";
    f.text[f.pos - 1] = c;
    // The position stops at 2, so further digits replace the second: "12" then 3 gives "13".
    if (f.pos < 2) ++f.pos;
    return true;
  }
  switch (key) {
    case key::kBackspace:
      if (f.pos == 2) {
        // The second character moves to the front: "12" becomes "2 ".
        f.text = std::string(1, f.text[1]) + ' ';
        f.pos = 1;
      }
      return true;
    case key::kLeft:
      f.pos = 1;
      return true;
    case key::kRight:
      f.pos = 2;
      return true;
    default:
      return false;
  }
}

int TwoDigitsValue(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return -1;
  const std::size_t start = text.find_first_not_of(' ');
  if (end - start >= 4) return -1;  // no field or parameter line holds more
  int n = 0;
  for (std::size_t i = start; i <= end; ++i) {
    // Outer blanks are skipped, so "1 " is 1, but a blank between digits gives -1.
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

TwoDigitsEnd TakeTwoDigits(Context& ctx, int& number, InputEvent* click) {
  TextScreen& scr = ctx.Scr();
  const int x = scr.WhereX(), y = scr.WhereY();
  TwoDigits f = TwoDigitsOf(number);
  number = TwoDigitsValue(f.text);  // what the field shows is what Enter takes
  TwoDigitsEnd end = TwoDigitsEnd::Entered;
  DropWaitingKeys(ctx);
  for (;;) {
    SetColourRole(ctx, kRoleInverse);
    WriteAt(ctx, x, y, f.text);
    GotoXY(ctx, x + f.pos - 1, y);
    SetCursor(ctx, true, true);
    const InputEvent e = WaitEvent(ctx);
    if (!e.IsKey()) {
      if (click) *click = e;
      end = TwoDigitsEnd::Clicked;
      break;
    }
    if (e.key == key::kEsc) {
      end = TwoDigitsEnd::Cancelled;
      break;
    }
    if (e.key == key::kEnter) {
      // Enter is ignored while the field holds no number. Escape and clicks leave whatever number
      // was last read, even -1.
      if (number >= 0) break;
      continue;
    }
    if (TwoDigitsKey(f, e.key)) number = TwoDigitsValue(f.text);
  }
  SetCursor(ctx, false, false);
  SetColourRole(ctx, kRoleNormal);
  return end;
}

}  // namespace ombi
