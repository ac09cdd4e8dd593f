/*
 * Converts between code page 850 bytes, Unicode code points and UTF-8, always going through the
 * code point. One 256-entry table gives the code point of a byte, and a hash map derived from it
 * on first use gives the byte of a code point. Cp chains the UTF-8 decoder with that map; the
 * opposite direction reads the table and encodes what it finds.
 */
#include "shared/platform/Cp850.h"

#include <array>
#include <unordered_map>

namespace ombi {
namespace {

constexpr std::array<char32_t, 256> kTable = {
#include "shared/platform/Cp850Table.inc"
};

const std::unordered_map<char32_t, uint8_t>& ReverseTable() {
  // Built on the first call and never freed, so lookups still work while other static objects are
  // destroyed at exit.
  static const auto* map = [] {
    auto* m = new std::unordered_map<char32_t, uint8_t>();
    for (int i = 0; i < 256; ++i) (*m)[kTable[i]] = static_cast<uint8_t>(i);
    // ASCII control characters stand for themselves as well as their glyphs.
    for (int i = 0; i < 32; ++i) (*m)[static_cast<char32_t>(i)] = static_cast<uint8_t>(i);
    (*m)[0x7F] = 127;
    return m;
  }();
  return *map;
}

}  // namespace

char32_t Cp850ToUnicode(uint8_t code) { return kTable[code]; }

int UnicodeToCp850(char32_t cp) {
  const auto& m = ReverseTable();
  auto it = m.find(cp);
  return it == m.end() ? -1 : it->second;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For example é, U+00E9, becomes C3 A9: its upper bits (3) go into the lead byte, its low six
    // (29 hex) into the next.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp850CharToUtf8(uint8_t code) {
  std::string s;
  AppendUtf8(s, code == 0 ? U' ' : kTable[code]);
  return s;
}

std::string Cp850ToUtf8(std::string_view cp) {
  std::string s;
  AppendCp850AsUtf8(s, cp);
  return s;
}

void AppendCp850AsUtf8(std::string& out, std::string_view cp) {
  for (unsigned char c : cp) AppendUtf8(out, kTable[c]);
}

char32_t DecodeUtf8(std::string_view s, size_t& i) {
  // The caller must keep i below s.size(). At least one byte is consumed, so a loop over i ends
  // even on bad input.
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed and starts the next one: E9 followed by
    // 'a' gives U+FFFD, then 'a'.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0, least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The lead byte counts too: a three-byte form with 2 bytes left fails here (2 <= 2), before
    // s[i + k] could run past the end.
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // least catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string Cp(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const int b = UnicodeToCp850(DecodeUtf8(utf8, i));
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

}  // namespace ombi
