/*
 * Sets windows and colour roles on the text screen and draws frames, messages and text. SetWindow
 * and SetColourRole also note their values in the screen state for a later return. Frame cells are
 * placed relative to the current window and left out where they fall outside it, so the window has
 * to be set first.
 */
#include "shared/screen/Windows.h"

#include <cstdlib>

#include "shared/platform/Cp850.h"
#include "shared/platform/Platform.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/ScreenState.h"

namespace ombi {
namespace {

struct FrameChars {
  GlyphCode topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
};

// The mixed corners ╖ and ╙ are the PC's own: code page 850 holds À and Ë at
// their codes, so cells carry them as glyphs of their own.
FrameChars FrameCharsOf(FrameStyle style) {
  // Raised has double lines at the top and left, Pressed at the right and bottom.
  if (style == FrameStyle::Raised)
    return {201, 205, 191, 186, 179, kGlyphUpDoubleRightSingle, 196, 217};  // raised
  return {218, 196, kGlyphDownDoubleLeftSingle, 179, 186, 192, 205, 188};   // pressed
}

// A cell at a position relative to the current window, clipped to it. Frames
// are put cell by cell so that a frame in the bottom row never scrolls.
void PutInWindow(ScreenUse use, int x, int y, GlyphCode ch) {
  TextScreen& s = use.Scr();
  const int col = s.WindowLeft() + x - 1, row = s.WindowTop() + y - 1;
  if (col < s.WindowLeft() || col > s.WindowRight() || row < s.WindowTop() ||
      row > s.WindowBottom())
    return;
  s.PutCell(col, row, Cell{ch, s.Attr()});
}

}  // namespace

void SetWindow(ScreenUse use, int left, int top, int right, int bottom) {
  ScreenState& st = use.screen;
  // A left of 0 sets the remembered window again; the other arguments are then ignored.
  if (left != 0) {
    st.winLeft = left;
    st.winTop = top;
    st.winRight = right;
    st.winBottom = bottom;
  }
  use.Scr().Window(st.winLeft, st.winTop, st.winRight, st.winBottom);
}

void SetColourRole(ScreenUse use, int role) {
  ScreenState& st = use.screen;
  // Swaps back and forth: after Normal then Highlight, Previous gives Normal, and a second
  // Previous gives Highlight.
  if (role == kRolePrevious) role = st.previousRole;
  const auto& c = use.colours;
  int text = -1, back = -1;
  switch (role) {
    case kRoleNormal:
      text = c[2], back = c[0];
      break;
    case kRoleInverse:
      text = c[0], back = c[3];
      break;
    case kRoleHighlight:
      text = c[5], back = c[4];
      break;
    case kRoleBright:
      text = c[5], back = c[0];
      break;
    case kRoleAlert:
      text = c[6], back = c[0];
      break;
    case kRoleAccent:
      text = c[1], back = c[0];
      break;
    default:
      break;
  }
  // An unknown role leaves the colours alone but is still noted below.
  if (text >= 0) {
    use.Scr().TextColor(text);
    use.Scr().TextBackground(back);
  }
  st.previousRole = st.currentRole;
  st.currentRole = role;
}

void ClearWorkArea(ScreenUse use) {
  // The inside of the main frame, which covers columns 1 to 80 and rows 2 to 22.
  SetWindow(use, 2, 3, 79, 21);
  SetColourRole(use, kRoleNormal);
  use.Scr().ClrScr();
}

void EnterWorkArea(ScreenUse use) {
  SetWindow(use, 2, 3, 79, 21);
  use.Scr().GotoXY(1, 1);
}

void ClearBottomArea(ScreenUse use) {
  use.Scr().Window(1, 23, kScreenCols, kScreenRows);
  SetColourRole(use, kRoleNormal);
  use.Scr().ClrScr();
  // The remembered window becomes the full screen too, so a caller must enter the work area again.
  SetWindow(use, 1, 1, kScreenCols, kScreenRows);
}

void DrawFrame(ScreenUse use, const Rect& place, FrameStyle style) {
  const FrameChars f = FrameCharsOf(style);
  const int left = place.left, top = place.top, right = place.Right(), bottom = place.Bottom();
  // No width means a vertical line: top 5 and height 3 fill rows 5 to 7.
  if (place.width <= 0) {
    for (int y = top; y <= bottom; ++y) PutInWindow(use, left, y, f.left);
    return;
  }
  if (place.height <= 0) {
    for (int x = left; x <= right; ++x) PutInWindow(use, x, top, f.top);
    return;
  }
  auto edge = [&](int y, GlyphCode first, GlyphCode mid, GlyphCode last) {
    PutInWindow(use, left, y, first);
    for (int x = left + 1; x < right; ++x) PutInWindow(use, x, y, mid);
    // A frame one column wide keeps its left character.
    if (right > left) PutInWindow(use, right, y, last);
  };
  edge(top, f.topLeft, f.top, f.topRight);
  // The inside is blanked, so a label has to be written after the frame.
  for (int y = top + 1; y < bottom; ++y) edge(y, f.left, ' ', f.right);
  edge(bottom, f.bottomLeft, f.bottom, f.bottomRight);
}

void ShowMessage(ScreenUse use, std::string_view text) {
  ClearBottomArea(use);
  // The inside ends at column 76, so from column 7 a text of 70 characters just fits.
  DrawFrame(use, {.left = 5, .top = 23, .width = 73, .height = 3}, FrameStyle::Raised);
  WriteAt(use, 7, 24, text);
}

void ShowNote(ScreenUse use, std::string_view text) {
  ShowMessage(use, text);
  use.platform.Delay(1000);
}

void FatalError(ScreenUse use, std::string_view text) {
  // What a hang-up would save is saved here too: the results played so far.
  use.platform.RunHangupHandler();
  // The whole screen and a plain attribute are set directly, whatever window and colour role were
  // in use.
  TextScreen& s = use.Scr();
  s.Window(1, 1, kScreenCols, kScreenRows);
  s.SetAttr(0x07);
  s.ClrScr();
  s.Write(text);
  s.Write("\r\n");
  SetCursor(use, true, true);
  use.platform.KeepScreenOnExit();
  use.platform.Exit(1);
  std::abort();  // Exit never returns
}

void GotoXY(ScreenUse use, int x, int y) { use.Scr().GotoXY(x, y); }
void Write(ScreenUse use, std::string_view cp850) { use.Scr().Write(cp850); }
void WriteAt(ScreenUse use, int x, int y, std::string_view cp850) {
  use.Scr().GotoXY(x, y);
  use.Scr().Write(cp850);
}
void ClrEol(ScreenUse use) { use.Scr().ClrEol(); }
void ClrScr(ScreenUse use) { use.Scr().ClrScr(); }

}  // namespace ombi
