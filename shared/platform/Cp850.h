#pragma once
// Code page 850, the byte encoding of every text in memory, both ways.
#include <cstdint>
#include <string>
#include <string_view>

namespace ombi {

// The Unicode code point that the PC shows for a code-page-850 byte.
// Codes 1 to 31 and 127 are the PC's glyphs (smiley, suits, arrows...).
char32_t Cp850ToUnicode(uint8_t code);

// The code-page-850 byte of a code point, or -1 when the code page lacks it.
int UnicodeToCp850(char32_t cp);

// One code-page-850 byte as UTF-8.
std::string Cp850CharToUtf8(uint8_t code);

// A whole code-page-850 string as UTF-8.
std::string Cp850ToUtf8(std::string_view cp);

// The same, appended to out.
void AppendCp850AsUtf8(std::string& out, std::string_view cp);

// A UTF-8 text as code page 850; characters the code page lacks become '?'.
// Used for the program's own literals: Cp("Mémoire") gives "M\x82moire".
std::string Cp(std::string_view utf8);

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD on bad input.
char32_t DecodeUtf8(std::string_view s, size_t& i);

// True when the bytes are well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view s);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace ombi
