#include "shared/text/Dictionary.h"

#include "shared/text/Tokens.h"

namespace ombi {

void ResetDictionary(Dictionary& dict) {
  dict.count = 0;
  dict.index.clear();
  dict.entries[0] = "***";
}

bool FindWord(const Dictionary& dict, std::string_view token, int& position) {
  token = token.substr(0, kTokenMax);
  int lo = 0, hi = dict.count + 1;
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    const int cmp = token.compare(dict.Word(static_cast<WordCode>(dict.index[mid - 1])));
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
  return static_cast<WordCode>(dict.count);
}

std::vector<WordCode> EncodeLine(Dictionary& dict, std::string_view text) {
  std::vector<WordCode> codes;
  std::string rest(text);
  while (!rest.empty() && codes.size() < static_cast<size_t>(kTextMax)) {
    std::string token = NextToken(rest);
    if (token.empty()) continue;
    if (token == "\x1f") token.clear();
    codes.push_back(AddWord(dict, token));
  }
  return codes;
}

}  // namespace ombi
