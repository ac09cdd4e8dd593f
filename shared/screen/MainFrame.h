#pragma once
// The main frame, and the seed that programs take from the clock at start.
#include <random>

#include "shared/screen/ScreenUse.h"

namespace ombi {

class Platform;

// Role 0, full-screen window, cleared screen and the main frame.
void DrawMainFrame(ScreenUse use);

// Seeds a random generator (the context's) from the time of day.
void SeedRandom(Platform& platform, std::mt19937& rng);

}  // namespace ombi
