#pragma once
// Searches of the exercise's word lists (filled by the exercise engine).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

// One entry of the word-pair list: the first and second word of a directive line.
struct WordPair {
  std::string first, second;
  bool found = false;
};

// The first pair (numbered from 1) whose column (1 or 2) equals the word.
// Not found: index is one past the last pair.
bool FindPairWord(std::span<const WordPair> pairs, std::string_view word, int column, int& index);

// The word in block's candidate list (lists[0] is block 1's), or in block 1's
// list when the block's own is empty. Position counts from 1.
bool FindInWordList(std::span<const std::vector<std::string>> lists, std::string_view word,
                    int block, int& position);
bool IsInWordList(std::span<const std::vector<std::string>> lists, std::string_view word,
                  int block);

// n becomes the n-th positive integer not among the first count exclusions.
void NthUnused(int& n, std::span<const int> exclusions, int count);

}  // namespace ombi
