#pragma once
// The check of a typed text against a block of the text.
#include <string>

#include "shared/text/WordTable.h"

namespace ombi {

// The error mark put into the typed text where it first differs.
inline constexpr char kErrorMark = '\xDB';  // the full block

// True when the typed text gives the block's words and marks (blanks between
// them do not count; quotation marks count as the block's, see TakeBlockQuotes).
// Otherwise the typed text gets the mark at the first difference.
bool CheckTypedText(std::string& typed, const TextBlock& block, const Dictionary& dict);

}  // namespace ombi
