#pragma once
// The empty tokens of the text: its line ends.
#include "shared/text/WordTable.h"

namespace ombi {

// True when some token of the table's blocks is not empty: the text gives
// something to type.
bool HasLetters(const WordTable& t);

// True when the block holds no token but line ends.
bool HasNoWord(const TextBlock& block, const Dictionary& dict);

// The line ends that start the block (after a title): drawn from the cursor,
// its first letter stands that many rows lower, at column 1.
int LeadingLineEnds(const TextBlock& block, const Dictionary& d);

// Takes those line ends out of the block: it then starts with its first letter.
void DropLeadingLineEnds(TextBlock& block, const Dictionary& d);

}  // namespace ombi
