#include "shared/engine/ShowWholeText.h"

#include <string>

#include "shared/Context.h"
#include "shared/text/WriteWord.h"

namespace ombi {

void ShowWholeText(Context& ctx, bool slow) {
  const WordTable& t = ctx.text.table;
  TextScreen& scr = ctx.Scr();
  const int speed = slow ? 2 : 4;  // 50 ms or 1 ms per letter
  for (int k = 1; k <= t.blockCount; ++k) {
    scr.Write(t.titles[k]);
    ShowBlock(ctx, t.blocks[k], scr.WhereY(), scr.WhereX(), speed);
    // The next block starts on a new line.
    const int x = scr.WhereX();
    if (x >= 2 && x <= 78) scr.Write(std::string(79 - x, ' '));
  }
}

}  // namespace ombi
