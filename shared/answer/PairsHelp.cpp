// Help kind 3: the words still to be found, shown at the field for a second.
#include "shared/Context.h"
#include "shared/answer/HelpKinds.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kShowMs = 1000;
constexpr int kLastColumn = 78;

}  // namespace

void ShowPairsHelp(Context& ctx, int col, int row, uint16_t& counter) {
  TextScreen& s = ctx.Scr();
  ++counter;
  s.GotoXY(col, row);
  const WordPairList& pairs = ctx.engine.pairs;
  for (int i = 1; i <= pairs.count; ++i) {
    const WordPair& p = pairs.Entry(i);
    if (p.found) continue;
    if (s.WhereX() + static_cast<int>(p.second.size()) > kLastColumn) s.GotoXY(1, s.WhereY() + 1);
    s.Write(p.second);
    s.Write(' ');
  }
  ctx.platform.Delay(kShowMs);
}

}  // namespace ombi
