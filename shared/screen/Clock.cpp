#include "shared/screen/Clock.h"

#include <cstdio>

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr long kDaySeconds = 24L * 3600;
constexpr int kTickMs = 200;

}  // namespace

void ReadTime(Context& ctx, int& hour, int& minute, int& second) {
  const TimeOfDay t = ctx.platform.Now();
  hour = t.hour;
  minute = t.minute;
  second = t.second;
}

void UpdateClock(Context& ctx, bool force, uint8_t mode) {
  ClockState& c = ctx.screen.clock;
  const TimeOfDay t = ctx.platform.Now();
  // Redraw about five times a second, measured on the clock itself.
  const long nowCs = ((t.hour * 60L + t.minute) * 60 + t.second) * 100 + t.hundredth;
  if (!force && c.lastRedrawCs >= 0) {
    long d = nowCs - c.lastRedrawCs;
    if (d < 0) d += kDaySeconds * 100;
    if (d < kTickMs / 10) return;
  }
  c.lastRedrawCs = nowCs;

  if (mode == kClockKeep) mode = c.mode;
  const long secs = (t.hour * 60L + t.minute) * 60 + t.second;
  if (mode == kClockStart) {
    c.stopwatchStart = static_cast<int32_t>(secs);
    mode = kClockElapsed;
  }
  c.mode = mode;

  long h = t.hour, m = t.minute, s = t.second;
  if (mode != kClockTimeOfDay) {
    long e = secs - c.stopwatchStart;
    if (e < 0) e += kDaySeconds;  // the stopwatch ran across midnight
    h = e / 3600;
    m = (e - h * 3600) / 60;
    s = (e - h * 3600) % 60;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", h % 100, m, s);

  TextScreen& scr = ctx.Scr();
  const int col = scr.CursorCol(), row = scr.CursorRow();
  const int l = scr.WindowLeft(), tp = scr.WindowTop(), r = scr.WindowRight(),
            b = scr.WindowBottom();
  const uint8_t attr = scr.Attr();
  scr.Window(1, 1, kScreenCols, kScreenRows);
  SetColourRole(ctx, kRoleHighlight);
  scr.GotoXY(72, 1);
  scr.Write(text);
  scr.Window(l, tp, r, b);
  scr.GotoXY(col - l + 1, row - tp + 1);
  scr.SetAttr(attr);
}

int ClockWaitMs(Context&) { return kTickMs; }

}  // namespace ombi
