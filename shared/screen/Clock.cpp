#include "shared/screen/Clock.h"

#include <cstdio>

#include "shared/platform/Platform.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr long kDaySeconds = 24L * 3600;
constexpr int kClockCol = 72, kClockWidth = 8;

// True when the header row shows the text in the attribute already.
bool Shows(const TextScreen& scr, const char* text, uint8_t attr) {
  for (int i = 0; i < kClockWidth; ++i) {
    const Cell c = scr.GetCell(kClockCol + i, 1);
    if (c.ch != static_cast<uint8_t>(text[i]) || c.attr != attr) return false;
  }
  return true;
}

}  // namespace

void ReadTime(ScreenUse use, int& hour, int& minute, int& second) {
  const TimeOfDay t = use.platform.Now();
  hour = t.hour;
  minute = t.minute;
  second = t.second;
}

long HeldSecondsSince(ScreenUse use, long heldMsMark) {
  return (use.platform.HeldMs() - heldMsMark + 500) / 1000;
}

// The clock's text only changes with the second, so it is drawn when that
// text differs from what the header shows; force no longer needs to mean
// more than that.
void UpdateClock(ScreenUse use, bool force, uint8_t mode) {
  (void)force;
  ClockState& c = use.screen.clock;
  const TimeOfDay t = use.platform.Now();
  if (mode == kClockKeep) mode = c.mode;
  const long secs = (t.hour * 60L + t.minute) * 60 + t.second;
  if (mode == kClockStart) {
    c.stopwatchStart = static_cast<int32_t>(secs);
    c.heldMsAtStart = use.platform.HeldMs();
    mode = kClockElapsed;
  }
  c.mode = mode;

  long h = t.hour, m = t.minute, s = t.second;
  if (mode != kClockTimeOfDay) {
    long e = secs - c.stopwatchStart;
    if (e < 0) e += kDaySeconds;  // the stopwatch ran across midnight
    // Time the student could not see the exercise is not counted.
    e -= HeldSecondsSince(use, c.heldMsAtStart);
    if (e < 0) e = 0;
    h = e / 3600;
    m = (e - h * 3600) / 60;
    s = (e - h * 3600) % 60;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", h % 100, m, s);

  TextScreen& scr = use.Scr();
  const uint8_t attr = scr.Attr();
  // The clock's role counts as set whether it draws or not: a caller's role
  // 99 goes back the same way.
  SetColourRole(use, kRoleHighlight);
  if (!Shows(scr, text, scr.Attr())) {
    const int col = scr.CursorCol(), row = scr.CursorRow();
    const int l = scr.WindowLeft(), tp = scr.WindowTop(), r = scr.WindowRight(),
              b = scr.WindowBottom();
    scr.Window(1, 1, kScreenCols, kScreenRows);
    scr.GotoXY(kClockCol, 1);
    scr.Write(std::string_view(text, kClockWidth));
    scr.Window(l, tp, r, b);
    scr.GotoXY(col - l + 1, row - tp + 1);
  }
  scr.SetAttr(attr);
}

// The clock's text changes with the wall clock's second: a wait for the user
// ends there, so that every copy on a server wakes in the same instant.
int ClockWaitMs(ScreenUse use) { return use.platform.MsToNextSecond(); }

}  // namespace ombi
