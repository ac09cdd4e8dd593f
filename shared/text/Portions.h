#pragma once
// Cutting the first portion off a block: by length or by screen height.
#include <string>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// Length limit of a part: its characters plus its word count stay below it.
constexpr int kPartLimit = 232;

// Moves the first whole sentences that keep within the limit from the rest
// block into the part block; a first sentence too long alone is cut after its
// last colon, else its last mark, else its last word within the limit. Gives
// the part's words run together.
std::string TakeBlockPart(TextBlock& rest, TextBlock& part, const Dictionary& dict);

// How many of the rest block's first sentences, drawn from the current
// cursor as ShowBlock lays them out, end above row 20 with the cursor after
// them (a sentence that ends in the last column of row 19 puts the cursor on
// row 20); 0 when not even the first does.
int SentencesThatFit(Context& ctx, const TextBlock& rest);

// Moves the first sentences that, drawn from the current cursor, end above row
// 20 into the part block; at least one sentence is taken.
void TakeScreenfulPart(Context& ctx, TextBlock& rest, TextBlock& part);

}  // namespace ombi
