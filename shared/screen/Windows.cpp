#include "shared/screen/Windows.h"

#include <cstdlib>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Mouse.h"

namespace ombi {
namespace {

struct FrameChars {
  GlyphCode topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
};

// The mixed corners ╖ and ╙ are the PC's own: code page 850 holds À and Ë at
// their codes, so cells carry them as glyphs of their own.
FrameChars FrameStyle(int style) {
  if (style == 0) return {201, 205, 191, 186, 179, kGlyphUpDoubleRightSingle, 196, 217};  // raised
  return {218, 196, kGlyphDownDoubleLeftSingle, 179, 186, 192, 205, 188};                 // pressed
}

// A cell at a position relative to the current window, clipped to it. Frames
// are put cell by cell so that a frame in the bottom row never scrolls.
void PutInWindow(Context& ctx, int x, int y, GlyphCode ch) {
  TextScreen& s = ctx.Scr();
  const int col = s.WindowLeft() + x - 1, row = s.WindowTop() + y - 1;
  if (col < s.WindowLeft() || col > s.WindowRight() || row < s.WindowTop() ||
      row > s.WindowBottom())
    return;
  s.PutCell(col, row, Cell{ch, s.Attr()});
}

}  // namespace

void SetWindow(Context& ctx, int left, int top, int right, int bottom) {
  ScreenState& st = ctx.screen;
  if (left != 0) {
    st.winLeft = left;
    st.winTop = top;
    st.winRight = right;
    st.winBottom = bottom;
  }
  ctx.Scr().Window(st.winLeft, st.winTop, st.winRight, st.winBottom);
}

void SetColourRole(Context& ctx, int role) {
  ScreenState& st = ctx.screen;
  if (role == kRolePrevious) role = st.previousRole;
  const auto& c = ctx.settings.colours;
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
  if (text >= 0) {
    ctx.Scr().TextColor(text);
    ctx.Scr().TextBackground(back);
  }
  st.previousRole = st.currentRole;
  st.currentRole = role;
}

void ClearWorkArea(Context& ctx) {
  SetWindow(ctx, 2, 3, 79, 21);
  SetColourRole(ctx, kRoleNormal);
  ctx.Scr().ClrScr();
}

void EnterWorkArea(Context& ctx) {
  SetWindow(ctx, 2, 3, 79, 21);
  ctx.Scr().GotoXY(1, 1);
}

void ClearBottomArea(Context& ctx) {
  ctx.Scr().Window(1, 23, kScreenCols, kScreenRows);
  SetColourRole(ctx, kRoleNormal);
  ctx.Scr().ClrScr();
  SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
}

void DrawFrame(Context& ctx, int left, int top, int width, int height, int colour, int style) {
  (void)colour;  // frames are drawn in the current colours
  const FrameChars f = FrameStyle(style);
  if (width <= 0) {
    for (int y = top; y <= top + height - 1; ++y) PutInWindow(ctx, left, y, f.left);
    return;
  }
  if (height <= 0) {
    for (int x = left; x <= left + width - 1; ++x) PutInWindow(ctx, x, top, f.top);
    return;
  }
  const int right = left + width - 1, bottom = top + height - 1;
  auto edge = [&](int y, GlyphCode first, GlyphCode mid, GlyphCode last) {
    PutInWindow(ctx, left, y, first);
    for (int x = left + 1; x < right; ++x) PutInWindow(ctx, x, y, mid);
    if (right > left) PutInWindow(ctx, right, y, last);
  };
  edge(top, f.topLeft, f.top, f.topRight);
  for (int y = top + 1; y < bottom; ++y) edge(y, f.left, ' ', f.right);
  edge(bottom, f.bottomLeft, f.bottom, f.bottomRight);
}

void ShowMessage(Context& ctx, std::string_view text) {
  ClearBottomArea(ctx);
  DrawFrame(ctx, 5, 23, 73, 3, 15, 0);
  WriteAt(ctx, 7, 24, text);
}

void ShowNote(Context& ctx, std::string_view text) {
  ShowMessage(ctx, text);
  ctx.platform.Delay(1000);
}

void FatalError(Context& ctx, std::string_view text) {
  // What a hang-up would save is saved here too: the results played so far.
  ctx.platform.RunHangupHandler();
  TextScreen& s = ctx.Scr();
  s.Window(1, 1, kScreenCols, kScreenRows);
  s.SetAttr(0x07);
  s.ClrScr();
  s.Write(text);
  s.Write("\r\n");
  SetCursor(ctx, true, true);
  ctx.platform.KeepScreenOnExit();
  ctx.platform.Exit(1);
  std::abort();  // Exit never returns
}

void GotoXY(Context& ctx, int x, int y) { ctx.Scr().GotoXY(x, y); }
void Write(Context& ctx, std::string_view cp850) { ctx.Scr().Write(cp850); }
void WriteAt(Context& ctx, int x, int y, std::string_view cp850) {
  ctx.Scr().GotoXY(x, y);
  ctx.Scr().Write(cp850);
}
void ClrEol(Context& ctx) { ctx.Scr().ClrEol(); }
void ClrScr(Context& ctx) { ctx.Scr().ClrScr(); }

}  // namespace ombi
