/*
 * Draws text in a temporary role by saving the attribute and both role fields and restoring them
 * afterwards; the cursor stays where the write left it.
 */
#include "shared/answer/WriteAt.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {

void WriteAt(Context& ctx, int col, int row, std::string_view text, int role) {
  TextScreen& s = ctx.Scr();
  const uint8_t attr = s.Attr();
  const int current = ctx.screen.currentRole, previous = ctx.screen.previousRole;
  SetColourRole(ctx, role);
  s.GotoXY(col, row);
  s.Write(text);
  s.SetAttr(attr);
  ctx.screen.currentRole = current;
  ctx.screen.previousRole = previous;
}

}  // namespace ombi
