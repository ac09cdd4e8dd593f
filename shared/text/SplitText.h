#pragma once
// Spelled-out forms of a text: words by sentence, plain word lists, and the
// comparison of typed rows with a coded block.
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

// Tokens grouped by sentence; an empty text gives one empty row.
WordRows SplitSentences(std::string_view text);

// The words between blanks and punctuation (apostrophes stay inside words),
// at most 102; further words are dropped.
WordList SplitWords(std::string_view text);

// All words of the rows in order, the first 99 only.
WordList ListAllWords(const WordRows& rows);

// True when the rows hold the same words as the block; one empty word or
// line-end mark at a time is skipped on either side.
bool SameText(const WordRows& rows, const TextBlock& block, const Dictionary& dict);

}  // namespace ombi
