/*
 * Checks the room left in the work window before text goes on, clearing it or reporting that no
 * row is left.
 */
#include "shared/engine/WorkAreaRoom.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"
#include "shared/text/Portions.h"

namespace ombi {

FieldPlace WriteTitleWithRoom(Context& ctx, std::string_view title, const TextBlock& rest) {
  TextScreen& scr = ctx.Scr();
  const FieldPlace start{scr.WhereX(), scr.WhereY()};
  scr.Write(title);
  if (rest.sentenceCount == 0 || SentencesThatFit(ctx, rest) > 0) return start;
  // Already at the top, clearing would gain no room.
  if (start.col == 1 && start.row == 1) return start;
  ClearWorkArea(ctx);
  scr.Write(title);
  return {1, 1};
}

bool EndRow(Context& ctx) {
  TextScreen& scr = ctx.Scr();
  const int lastRow = scr.WindowBottom() - scr.WindowTop() + 1;
  // Tested before the last row, so column 1 there still gives true.
  if (scr.WhereX() == 1) return true;
  if (scr.WhereY() >= lastRow) return false;
  SetColourRole(ctx, kRoleNormal);
  scr.ClrEol();
  scr.GotoXY(1, scr.WhereY() + 1);
  return true;
}

}  // namespace ombi
