/*
 * Paints the empty main frame and seeds the random generator from the clock.
 */
#include "shared/screen/MainFrame.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {

void DrawMainFrame(Context& ctx) {
  // Set before clearing, because ClrScr fills with the current attribute.
  SetColourRole(ctx, kRoleNormal);
  SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
  ClrScr(ctx);
  DrawFrame(ctx, 1, 2, 80, 21, 7, 1);
}

void SeedRandom(Context& ctx) {
  const TimeOfDay t = ctx.platform.Now();
  ctx.rng.seed(
      static_cast<unsigned>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredth));
}

}  // namespace ombi
