#pragma once
// The lesson's dictionary: entries in order of first appearance and a sorted
// index of their codes for the binary search.
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/WordTable.h"

namespace ombi {

void ResetDictionary(Dictionary& dict);

// Binary search of the token (cut to 20 characters) in the sorted index.
// Found: position is its place in the index (1..count); else where it would go.
bool FindWord(const Dictionary& dict, std::string_view token, int& position);

// One code per token of the text (at most 255); new tokens join the dictionary,
// or get code 0 once it is full. The line-end mark (31) becomes the empty token.
std::vector<WordCode> EncodeLine(Dictionary& dict, std::string_view text);

// The code of a token, adding it when new (0 when the dictionary is full).
WordCode AddWord(Dictionary& dict, std::string_view token);

}  // namespace ombi
