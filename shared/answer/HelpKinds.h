#pragma once
// The helps that F1 gives in an answer field, by kind.
#include <cstdint>
#include <span>

#include "shared/text/WordLookups.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// Kinds 1, 11 and 15: the block shown at the field for a second.
void ShowPartHelp(Context& ctx, int col, int row, const TextBlock& block, uint16_t& counter);
// Kind 2: the first wrong letter of the working text put right.
void RevealLetterHelp(Context& ctx, int blockNumber, uint16_t& counter);
// Kind 12: the first misplaced letter of the working text moved into place.
void PlaceLetterHelp(Context& ctx, int blockNumber, uint16_t& counter);
// Kind 3: the second words of the pairs not yet found, for a second.
void ShowPairsHelp(Context& ctx, int col, int row, std::span<const WordPair> pairs,
                   uint16_t& counter);

}  // namespace ombi
