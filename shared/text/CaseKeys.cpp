/*
 * Changes case one byte at a time, so the result keeps the positions of the characters. FoldKey
 * sends each byte of the whole string through kFold, a table built at compile time. The four word
 * functions first cut the word to kTokenMax through Token, then shift plain letters only, so
 * accented codes pass unchanged.
 */
#include "shared/text/CaseKeys.h"

#include <array>
#include <cstdint>

#include "shared/text/WordTable.h"

namespace ombi {
namespace {

constexpr std::array<uint8_t, 256> MakeFoldTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<uint8_t>(i - 32);
  t[135] = 'C';                                        // ç
  t[225] = 'S';                                        // ß
  t[164] = 'N';                                        // ñ
  for (int c : {132, 142, 133, 131, 160}) t[c] = 'A';  // ä Ä à â á
  for (int c : {130, 138, 136}) t[c] = 'E';            // é è ê
  for (int c : {139, 140, 161}) t[c] = 'I';            // ï î í
  for (int c : {148, 153, 147, 162}) t[c] = 'O';       // ö Ö ô ó
  for (int c : {129, 154, 151, 150, 163}) t[c] = 'U';  // ü Ü ù û ú
  return t;
}
constexpr std::array<uint8_t, 256> kFold = MakeFoldTable();

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string Token(std::string_view w) { return std::string(w.substr(0, kTokenMax)); }

}  // namespace

std::string FoldKey(std::string_view s) {
  std::string r(s);
  // Where char is signed, code 130 (é) would index at -126 without the cast; with it the table
  // gives 'E'.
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
  // Starts at 1 to keep the first character as typed: "PARIS" gives "Paris", "pARIS" gives
  // "paris".
  for (size_t i = 1; i < r.size(); ++i) r[i] = Lower(r[i]);
  return r;
}

std::string LowerFirst(std::string_view w) {
  std::string r = Token(w);
  if (!r.empty()) r[0] = Lower(r[0]);
  return r;
}

}  // namespace ombi
