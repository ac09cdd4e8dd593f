#include "shared/screen/KeyPause.h"

#include <algorithm>

#include "shared/platform/Platform.h"
#include "shared/screen/Clock.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/WaitEvent.h"

namespace ombi {
namespace {

// Milliseconds since start, across midnight.
long MsSince(Platform& p, long start) {
  long elapsed = MsOfDay(p.Now()) - start;
  if (elapsed < 0) elapsed += kDayMs;
  return elapsed;
}

}  // namespace

void PauseLettingKeysIn(ScreenUse use, int ms) {
  if (ms <= 0) return;
  Platform& p = use.platform;
  const long start = MsOfDay(p.Now());
  if (!p.WaitInput(ms)) return;  // the whole pause passed
  // A key came early: it does not shorten the pause.
  const long elapsed = MsSince(p, start);
  if (elapsed < ms) p.Delay(static_cast<int>(ms - elapsed));
}

bool PauseForKey(ScreenUse use, int ms) {
  Platform& p = use.platform;
  const long start = MsOfDay(p.Now());
  for (;;) {
    UpdateClock(use, false, kClockKeep);
    if (KeyWaiting(use)) return true;
    const long elapsed = MsSince(p, start);
    if (elapsed >= ms) return false;
    // A mouse move ends the platform's wait early; the loop then waits on.
    p.WaitInput(static_cast<int>(std::min<long>(ms - elapsed, ClockWaitMs(use))));
  }
}

}  // namespace ombi
