#pragma once
// The word lists an exercise reads from its own lines or collects from the
// text: the word pairs and the per-block candidate words.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "shared/text/WordLookups.h"
#include "shared/text/WordTable.h"

namespace ombi {

constexpr int kWordPairsMax = 10;        // pairs (and word lines) an exercise keeps
constexpr int kCandidateWordsMax = 100;  // words of one candidate list

// Pairs numbered from 1: entries[0] is pair 1. Lines beyond the tenth are
// read but not kept.
struct WordPairList {
  int count = 0;
  std::array<WordPair, kWordPairsMax> entries{};

  WordPair& Entry(int n) { return entries[n - 1]; }
  const WordPair& Entry(int n) const { return entries[n - 1]; }
  // The pairs in use, for FindPairWord.
  std::span<const WordPair> Pairs() const {
    return {entries.data(), static_cast<std::size_t>(count)};
  }
};

// One list per block: lists[0] is block 1's. At most 100 words each.
struct CandidateLists {
  std::array<std::vector<std::string>, kBlocksMax> lists{};

  std::vector<std::string>& List(int block) { return lists[block - 1]; }
  const std::vector<std::string>& List(int block) const { return lists[block - 1]; }
  // All lists, for FindInWordList and IsInWordList.
  std::span<const std::vector<std::string>> All() const { return lists; }
};

}  // namespace ombi
