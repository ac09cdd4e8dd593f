/*
 * Clears the whole screen and draws the main frame, and seeds a random generator from the clock.
 */
#include "shared/screen/MainFrame.h"

#include "shared/platform/Platform.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/Windows.h"

namespace ombi {

void DrawMainFrame(ScreenUse use) {
  SetColourRole(use, kRoleNormal);
  SetWindow(use, 1, 1, kScreenCols, kScreenRows);
  ClrScr(use);
  DrawFrame(use, {.left = 1, .top = 2, .width = 80, .height = 21}, FrameStyle::Pressed);
}

void SeedRandom(Platform& platform, std::mt19937& rng) {
  const TimeOfDay t = platform.Now();
  // Hundredths of a second since midnight: 01:00:00.05 gives 360005.
  rng.seed(static_cast<unsigned>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredth));
}

}  // namespace ombi
