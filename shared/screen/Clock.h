#pragma once
// The clock and stopwatch of the header row.
#include <cstdint>

namespace ombi {

struct Context;

constexpr uint8_t kClockTimeOfDay = 0, kClockStart = 1, kClockElapsed = 2, kClockKeep = 255;

void UpdateClock(Context& ctx, bool force, uint8_t mode);
void ReadTime(Context& ctx, int& hour, int& minute, int& second);

// Waits for input for at most one clock tick (a fifth of a second), giving the
// clock its turn: the body of every loop that waits for the user.
// True when input is waiting.
bool WaitTick(Context& ctx);

}  // namespace ombi
