// Help kinds 1, 11 and 15: the part of the text that the field asks for,
// shown at the field for a second and then cleared away.
#include "shared/Context.h"
#include "shared/answer/HelpKinds.h"
#include "shared/screen/Windows.h"
#include "shared/text/LineEnds.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kShowMs = 1000;
constexpr int kLastClearedRow = 20;  // rows below stay untouched (the bottom area)

}  // namespace

void ShowPartHelp(Context& ctx, int col, int row, const TextBlock& block, uint16_t& counter) {
  TextScreen& s = ctx.Scr();
  const int x = s.WhereX(), y = s.WhereY();
  ++counter;
  SetColourRole(ctx, kRoleBright);
  // The field stands where the part's first letter does: the line ends before
  // it (after a block's title) are behind the field already.
  TextBlock shown = block;
  DropLeadingLineEnds(shown, ctx.text.table.dictionary);
  ShowBlock(ctx, shown, row, col, kSpeedInstant);
  s.ClrEol();
  ctx.platform.Delay(kShowMs);
  s.GotoXY(x, y);
  s.ClrEol();
  for (int r = y + 1; r <= kLastClearedRow; ++r) {
    s.GotoXY(1, r);
    s.ClrEol();
  }
  s.GotoXY(x, y);
}

}  // namespace ombi
