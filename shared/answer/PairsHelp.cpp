// Help kind 3: the words still to be found, shown at the field for a second.
#include "shared/Context.h"
#include "shared/answer/HelpKinds.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kShowMs = 1000;
constexpr int kLastColumn = 78;

}  // namespace

void ShowPairsHelp(Context& ctx, int col, int row, std::span<const WordPair> pairs,
                   uint16_t& counter) {
  TextScreen& s = ctx.Scr();
  ++counter;
  s.GotoXY(col, row);
  for (const WordPair& p : pairs) {
    if (p.found) continue;
    if (s.WhereX() + static_cast<int>(p.second.size()) > kLastColumn) s.GotoXY(1, s.WhereY() + 1);
    s.Write(p.second);
    s.Write(' ');
  }
  ctx.platform.Delay(kShowMs);
}

}  // namespace ombi
