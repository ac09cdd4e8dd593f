#pragma once
// Quotation marks typed one way for a text written another way.
#include <string>

#include "shared/text/WordTable.h"

namespace ombi {

// The quotation marks of the typed text (" « ») taken in turn as the block's
// own: the k-th one typed becomes the block's k-th, when the block has one. A
// student who types « » for a text written with " (or " for « ») means the
// same marks.
void TakeBlockQuotes(std::string& typed, const TextBlock& block, const Dictionary& dict);

}  // namespace ombi
