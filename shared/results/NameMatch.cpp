#include "shared/results/NameMatch.h"

#include "shared/platform/Cp850.h"

namespace ombi {

namespace {

// The plain letters of U+00C0 to U+00DE; U+00D7 is the multiplication sign.
constexpr std::string_view kLatinBase = "AAAAAAACEEEEIIIIDNOOOOO\xD7OUUUUYT";

}  // namespace

std::string NameKey(std::string_view utf8) {
  std::string key;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, i);
    if (c >= U'a' && c <= U'z') c -= 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;  // à ... þ to À ... Þ
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
      key += kLatinBase[c - 0xC0];
    else
      AppendUtf8(key, c);
  }
  return key;
}

bool NameMatches(std::string_view wanted, std::string_view cp850Name) {
  return wanted.empty() || NameKey(wanted) == NameKey(Cp850ToUtf8(cp850Name));
}

}  // namespace ombi
