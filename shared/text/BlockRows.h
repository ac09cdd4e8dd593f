#pragma once
// A block's tokens as rows of words, one row per sentence: the form the
// layout measures and the working texts start from.
#include "shared/text/WordTable.h"

namespace ombi {

// Row s holds the tokens of sentence s of the block, in order.
WordRows BlockRows(const Dictionary& dict, const TextBlock& block);

}  // namespace ombi
