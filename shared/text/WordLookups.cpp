/*
 * Walks lists from the front and reports places counted from 1. The block lookup also uses the
 * first list when the block number is out of range. A failed search leaves a defined place: one
 * past the end for pairs, 0 for words.
 */
#include "shared/text/WordLookups.h"

#include <algorithm>

namespace ombi {

bool FindPairWord(std::span<const WordPair> pairs, std::string_view word, int column, int& index) {
  for (index = 1; index <= static_cast<int>(pairs.size()); ++index) {
    const WordPair& p = pairs[index - 1];
    if ((column == 2 ? p.second : p.first) == word) return true;
  }
  return false;
}

bool FindInWordList(std::span<const std::vector<std::string>> lists, std::string_view word,
                    int block, int& position) {
  position = 0;
  if (lists.empty()) return false;
  const std::vector<std::string>* list = &lists[0];
  if (block >= 1 && block <= static_cast<int>(lists.size()) && !lists[block - 1].empty())
    list = &lists[block - 1];
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] == word) {
      position = static_cast<int>(i) + 1;
      return true;
    }
  }
  return false;
}

bool IsInWordList(std::span<const std::vector<std::string>> lists, std::string_view word,
                  int block) {
  int position = 0;
  return FindInWordList(lists, word, block, position);
}

void NthUnused(int& n, std::span<const int> exclusions, int count) {
  // The count is held between 0 and the span's size, since first() may not reach past the end.
  const auto excluded = exclusions.first(std::min<size_t>(std::max(count, 0), exclusions.size()));
  int found = 0;
  for (int k = 1;; ++k) {
    if (std::find(excluded.begin(), excluded.end(), k) != excluded.end()) continue;
    // With 1 and 3 excluded, n = 2 counts 2, then 4, and becomes 4.
    if (++found >= n) {
      n = k;
      return;
    }
  }
}

}  // namespace ombi
