#pragma once
// The clock and stopwatch of the header row.
#include <cstdint>

namespace ombi {

struct Context;

constexpr uint8_t kClockTimeOfDay = 0, kClockStart = 1, kClockElapsed = 2, kClockKeep = 255;

void UpdateClock(Context& ctx, bool force, uint8_t mode);
void ReadTime(Context& ctx, int& hour, int& minute, int& second);

// How long an idle wait may last before the header clock is due for its next
// redraw: the timeout of every wait for the user (WaitEvent).
int ClockWaitMs(Context& ctx);

}  // namespace ombi
