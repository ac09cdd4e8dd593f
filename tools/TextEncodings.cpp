/*
 * Names an encoding, converts single-byte text to UTF-8 and finds the first malformed place in
 * text meant to be UTF-8. The functions share no state. Text given as UTF-8 passes through the
 * conversion unchecked, so finding its faults is left to FirstNonUtf8.
 */
#include "tools/TextEncodings.h"

#include <algorithm>
#include <cctype>

#include "shared/platform/Cp850.h"

namespace ombi {

namespace {

// Windows-1252 at 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::string Lower(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return r;
}

}  // namespace

std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "utf8" || n == "utf-8") return TextEncoding::Utf8;
  if (n == "cp1252" || n == "windows-1252") return TextEncoding::Cp1252;
  if (n == "latin1" || n == "latin-1" || n == "iso-8859-1") return TextEncoding::Latin1;
  return std::nullopt;
}

std::string TextToUtf8(std::string_view bytes, TextEncoding from) {
  if (from == TextEncoding::Utf8) return std::string(bytes);
  std::string out;
  for (unsigned char c : bytes) {
    char32_t cp = c;
    // In Windows-1252, byte 0x93 takes table entry 0x13 and becomes U+201C, while 0x81 has a 0
    // entry and stays U+0081. Latin-1 bytes keep their value.
    if (from == TextEncoding::Cp1252 && c >= 0x80 && c < 0xA0 && kCp1252High[c - 0x80] != 0)
      cp = kCp1252High[c - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

std::optional<TextPlace> FirstNonUtf8(std::string_view bytes) {
  TextPlace at{1, 0};
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t start = i;
    const char32_t cp = DecodeUtf8(bytes, i);
    ++at.column;
    // Text may hold a genuine U+FFFD, so the bytes just consumed are checked again before the
    // place is reported.
    if (cp == 0xFFFD && !IsValidUtf8(bytes.substr(start, i - start))) return at;
    // Column 0, because the next character adds one before it is tested.
    if (cp == U'\n') at = {at.line + 1, 0};
  }
  return std::nullopt;
}

}  // namespace ombi
