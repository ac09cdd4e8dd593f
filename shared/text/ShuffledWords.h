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
// "║" marks in rows 3 to 8 of the screen.
void ShowShuffledWords(Context& ctx, WordRows& working, int block, std::string_view w,
                       bool rebuild);

}  // namespace ombi
