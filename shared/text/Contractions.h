#pragma once
// English contractions expanded into two words, so that either form may be typed.
#include "shared/text/WordTable.h"

namespace ombi {

// Reading 1 gives "is"/"would", reading 2 "has"/"had" where both exist.
// True when at least one contraction was expanded. A row already holding 100
// words is not expanded further.
bool ExpandContractions(WordRows& rows, int reading);

// The first reading over a coded block; new words join the dictionary.
bool ExpandBlockContractions(TextBlock& block, Dictionary& dict);

}  // namespace ombi
