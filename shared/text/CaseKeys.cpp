/*
 * Maps text byte by byte through two 256-entry tables, both computed at compile time from
 * kCp850Letters. A code without an entry there maps to itself, and a letter is always replaced by
 * a single byte, so positions in a word stay valid after a change.
 */
#include "shared/text/CaseKeys.h"

#include <array>
#include <cstdint>

#include "shared/text/Cp850Letters.h"
#include "shared/text/WordTable.h"

namespace ombi {
namespace {

constexpr std::array<uint8_t, 256> MakeFoldTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<uint8_t>(i - 32);
  // Both forms get the same letter: é (130) and É (144) become E.
  for (const Cp850Letter& l : kCp850Letters) {
    t[l.small] = static_cast<uint8_t>(l.base);
    if (l.capital != 0) t[l.capital] = static_cast<uint8_t>(l.base);
  }
  return t;
}
constexpr std::array<uint8_t, 256> kFold = MakeFoldTable();

constexpr std::array<uint8_t, 256> MakeLowerTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<uint8_t>(i + 32);
  // Small letters without a capital, such as ß, need no entry: they already map to themselves.
  for (const Cp850Letter& l : kCp850Letters)
    if (l.capital != 0) t[l.capital] = l.small;
  return t;
}
constexpr std::array<uint8_t, 256> kLower = MakeLowerTable();

// Leaves é as it is, unlike the fold table.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return static_cast<char>(kLower[static_cast<uint8_t>(c)]); }

std::string Token(std::string_view w) { return std::string(w.substr(0, kTokenMax)); }

}  // namespace

// Not cut to kTokenMax, unlike the four functions below: the key is as long as its input.
std::string FoldKey(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(kFold[static_cast<uint8_t>(c)]);
  return r;
}

std::string UpperWord(std::string_view w) {
  std::string r = Token(w);
  for (char& c : r) c = Upper(c);
  return r;
}

std::string LowerWord(std::string_view w) {
  std::string r = Token(w);
  for (char& c : r) c = Lower(c);
  return r;
}

std::string LowerTail(std::string_view w) {
  std::string r = Token(w);
  for (size_t i = 1; i < r.size(); ++i) r[i] = Lower(r[i]);
  return r;
}

std::string LowerFirst(std::string_view w) {
  std::string r = Token(w);
  if (!r.empty()) r[0] = Lower(r[0]);
  return r;
}

}  // namespace ombi
