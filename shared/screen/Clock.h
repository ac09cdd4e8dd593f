#pragma once
// The clock and stopwatch of the header row, and the wait of every loop that
// waits for the user.
#include <cstdint>

#include "shared/screen/ScreenUse.h"

namespace ombi {

constexpr uint8_t kClockTimeOfDay = 0, kClockStart = 1, kClockElapsed = 2, kClockKeep = 255;

// Shows the time of day or the stopwatch; draws only when the text shown changes.
void UpdateClock(ScreenUse use, bool force, uint8_t mode);
void ReadTime(ScreenUse use, int& hour, int& minute, int& second);

// How long an idle wait may last before the header clock is due for its next
// redraw (the wall clock's next second): the timeout of every wait for the
// user (WaitEvent).
int ClockWaitMs(ScreenUse use);

// Whole seconds the program was held (the user could not see it) since the
// platform's held time was heldMsMark: an exercise's time leaves them out.
long HeldSecondsSince(ScreenUse use, long heldMsMark);

}  // namespace ombi
