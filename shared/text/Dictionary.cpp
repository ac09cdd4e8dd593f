#include "shared/text/Dictionary.h"

#include <algorithm>

#include "shared/text/Tokens.h"

namespace ombi {
namespace {

// Byte order of two short texts; an inline loop beats a library call here.
int Compare(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int d = static_cast<uint8_t>(a[i]) - static_cast<uint8_t>(b[i]);
    if (d != 0) return d;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int FirstKey(std::string_view w) { return w.empty() ? 0 : static_cast<uint8_t>(w[0]) + 1; }

}  // namespace

void ResetDictionary(Dictionary& dict) {
  dict.count = 0;
  dict.index.clear();
  dict.bucketStart.fill(0);
  dict.entries[0] = "***";
}

bool FindWord(const Dictionary& dict, std::string_view token, int& position) {
  token = token.substr(0, kTokenMax);
  // Only the places whose text begins with the token's first byte can hold
  // it: the binary search runs among them (lo and hi stay outside the range
  // still open, as index places counted from 1).
  const auto* index = reinterpret_cast<const uint8_t*>(dict.index.data());
  const int key = FirstKey(token);
  int lo = dict.bucketStart[key], hi = dict.bucketStart[key + 1] + 1;
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    const int cmp = Compare(token, dict.Word(index[mid - 1]));
    if (cmp > 0) {
      lo = mid;
    } else if (cmp < 0) {
      hi = mid;
    } else {
      position = mid;
      return true;
    }
  }
  position = hi;
  return false;
}

WordCode AddWord(Dictionary& dict, std::string_view token) {
  int pos = 0;
  if (FindWord(dict, token, pos)) return static_cast<WordCode>(dict.index[pos - 1]);
  if (dict.count >= kDictionaryMax) return 0;
  ++dict.count;
  dict.entries[dict.count] = std::string(token.substr(0, kTokenMax));
  dict.index.insert(dict.index.begin() + (pos - 1), static_cast<char>(dict.count));
  for (int k = FirstKey(token) + 1; k < static_cast<int>(dict.bucketStart.size()); ++k)
    ++dict.bucketStart[k];
  return static_cast<WordCode>(dict.count);
}

std::vector<WordCode> EncodeLine(Dictionary& dict, std::string_view text) {
  std::vector<WordCode> codes;
  codes.reserve(std::min<size_t>(text.size(), kTextMax));  // one allocation per line
  size_t pos = 0;
  while (pos < text.size() && codes.size() < static_cast<size_t>(kTextMax)) {
    std::string_view token = TokenAt(text, pos);
    if (token.empty()) continue;
    if (token == "\x1f") token = {};
    codes.push_back(AddWord(dict, token));
  }
  return codes;
}

}  // namespace ombi
