#pragma once
// The words of a sentence in alphabetical order, for the shuffled-words exercise.
#include <string>
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// The word that stands for a word the student has placed.
inline const std::string kRemovedWord(1, '\0');

// With rebuild, the working text gets the block's sentences without line-end
// marks, each row sorted by FoldKey. The first word equal to w becomes the
// removed-word marker. Then the first row with words left is shown between
// "║" marks in rows 3 to 8 of the screen. False when that row needs more
// than those six rows: it is shown as far as they go.
bool ShowShuffledWords(Context& ctx, WordRows& working, int block, std::string_view w,
                       bool rebuild);

// The word of the shown row under a point: col is the screen column, row the
// screen row less 2 (1 for the display's first line). A word's zone runs from
// the mark before it to its last letter. Empty when no word is there.
std::string ClickedShuffledWord(const WordRows& working, int col, int row);

}  // namespace ombi
