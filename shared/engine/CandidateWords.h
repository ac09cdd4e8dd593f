#pragma once
// Filling the per-block candidate word lists.

namespace ombi {

struct Context;

// For each block, its distinct words of at least minLength characters in order
// of first appearance (at most 100).
void CollectCandidates(Context& ctx, int minLength);

// The lists written in the exercise's lines: one group of word lines per
// block, each ended by a line beginning with "*"; the groups end at the next
// exercise's directive or at a second "*" line. Groups beyond the block
// capacity are read but not kept.
void ReadPresetLists(Context& ctx);

}  // namespace ombi
