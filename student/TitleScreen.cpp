/*
 * Draws a pressed frame holding the title, writes the version line below it, then waits for the
 * user.
 */
#include "student/TitleScreen.h"

#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {

void ShowTitleScreen(ScreenUse use) {
  DrawFrame(use, {.left = 30, .top = 8, .width = 20, .height = 5}, FrameStyle::Pressed);
  WriteAt(use, 36, 10, "O.M.B.I");
  WriteAt(use, 3, 21, "v 1.52 janv 95");
  WaitContinue(use);
}

}  // namespace ombi
