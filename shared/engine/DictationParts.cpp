/*
 * Cuts every block of the word table into parts, counts each one and hands it to the caller's
 * player, stopping at the first part abandoned.
 */
#include "shared/engine/DictationParts.h"

#include "shared/Context.h"
#include "shared/screen/Menu.h"
#include "shared/text/Portions.h"

namespace ombi {

RoutineResult PlayDictationParts(Context& ctx, ExerciseCounts& counts, int lead,
                                 const PartPlayer& play) {
  WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b) {
    t.restBlock = t.blocks[b];
    bool shown = false;
    while (t.restBlock.sentenceCount > 0) {
      const std::string glued = TakeBlockPart(t.restBlock, t.partBlock, t.dictionary);
      if (glued.empty()) continue;  // only line ends: nothing to type
      const int len = static_cast<int>(glued.size());
      // Counted before playing, so an abandoned part counts too: 45 characters at lead 15 add 67
      // items and 90 seconds.
      counts.Add(len * lead / 10, 2 * len);
      if (!play(t.titles[b])) return RoutineResult::Abandoned;
      shown = true;
    }
    if (shown && b < t.blockCount) WaitAndClear(ctx);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
