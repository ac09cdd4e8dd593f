#include "student/StudentProgram.h"

#include "shared/Context.h"
#include "shared/screen/MainFrame.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "student/TitleScreen.h"

namespace ombi {

int RunStudentProgram(Platform& platform) {
  Context ctx(platform);
  RunStartup(ctx);
  InitMouseAndCursor(ctx);
  DefineStudentButtons(ctx);
  SeedRandom(ctx);
  DrawMainFrame(ctx);
  ShowTitleScreen(ctx);
  ClearBottomArea(ctx);
  return 0;
}

}  // namespace ombi
