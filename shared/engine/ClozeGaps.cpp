/*
 * Tells which words are gaps and picks the next gap by its index; the caller's open callback says
 * which gaps still need an answer.
 */
#include "shared/engine/ClozeGaps.h"

#include "shared/Context.h"
#include "shared/engine/WordPairList.h"
#include "shared/text/LetterMasks.h"
#include "shared/text/WordLookups.h"

namespace ombi {

bool IsClozeTarget(const Context& ctx, std::string_view w, int block, int& position) {
  return CanBeTyped(w) && FindInWordList(ctx.engine.candidates->All(), w, block, position);
}

int ClickedGap(const std::vector<GapPlace>& places, int col, int row,
               const std::function<bool(int)>& open) {
  int found = -1;
  for (int g = 0; g < static_cast<int>(places.size()); ++g) {
    const GapPlace& p = places[g];
    // A gap at column 10 of width 2 takes clicks on columns 10 and 11.
    if (p.row == row && col >= p.col && col <= p.col + p.width - 1 && open(g)) found = g;
  }
  return found;
}

int EarlierOpenGap(int g, const std::function<bool(int)>& open) {
  for (int i = g - 1; i >= 0; --i)
    if (open(i)) return i;
  return g;
}

int GapAfterLeaving(int g, const GapLeaving& how, const std::vector<GapPlace>& places,
                    const std::function<bool(int)>& open) {
  if (how.click) {
    const int clicked = ClickedGap(places, how.col, how.row, open);
    return clicked >= 0 ? clicked : g;
  }
  // Moving forward does not test open, and after the last gap the result equals the number of
  // gaps, which the caller must check.
  return how.left ? EarlierOpenGap(g, open) : g + 1;
}

}  // namespace ombi
