/*
 * Draws the framed title and the version text below it, then keeps both on screen until
 * WaitContinue returns.
 */
#include "student/TitleScreen.h"

#include "shared/Context.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {

void ShowTitleScreen(Context& ctx) {
  DrawFrame(ctx, 30, 8, 20, 5, ctx.settings.colours[0], 1);
  WriteAt(ctx, 36, 10, "O.M.B.I");
  WriteAt(ctx, 3, 21, "v 1.52 janv 95");
  WaitContinue(ctx);
}

}  // namespace ombi
