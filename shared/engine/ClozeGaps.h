#pragma once
// What the two cloze variants share: which tokens are gaps, and how the
// student moves between the gaps of a portion.
#include <functional>
#include <string_view>
#include <vector>

namespace ombi {

struct Context;

// Gaps of one portion; the targets after the hundredth are written as words.
constexpr int kPortionGapsMax = 100;

// Where a gap stands in the work window: its first cell and its width.
struct GapPlace {
  int col = 1, row = 1, width = 2;
};

// True when token w of block b is a gap: it is in the block's candidate list
// (list 1's when the block's own is empty), by exact comparison, and it can be
// typed back (a title's line break is a token too). position is its place in
// that list, from 1.
bool IsClozeTarget(const Context& ctx, std::string_view w, int block, int& position);

// The gap a click chose: the last one, in gap order, on the clicked row whose
// columns hold the clicked column and that is still open; -1 when none.
int ClickedGap(const std::vector<GapPlace>& places, int col, int row,
               const std::function<bool(int)>& open);

// The nearest gap before g that is still open; g itself when there is none.
int EarlierOpenGap(int g, const std::function<bool(int)>& open);

// How the student left a gap's field.
struct GapLeaving {
  bool click = false;  // by a click, on cell (col, row) of the work window
  bool left = false;   // by a move back
  int col = 0, row = 0;
};

// The gap taken after gap g, as the student left it: by a click, the clicked
// open gap (g again when the click hit none); by a move back, the nearest
// open gap before g; otherwise the one after g.
int GapAfterLeaving(int g, const GapLeaving& how, const std::vector<GapPlace>& places,
                    const std::function<bool(int)>& open);

}  // namespace ombi
