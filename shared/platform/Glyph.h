#pragma once
// What a screen cell shows: a code-page-850 character, or one of the PC's own
// box-drawing characters that code page 850 gave up for accented letters.
#include <cstdint>
#include <string>

namespace ombi {

using GlyphCode = uint16_t;

// Codes 0 to 255 are the code-page-850 bytes; these follow them.
constexpr GlyphCode kGlyphDownDoubleLeftSingle = 256;  // ╖
constexpr GlyphCode kGlyphUpDoubleRightSingle = 257;   // ╙
constexpr int kGlyphCount = 258;

// The code point the PC shows for a glyph (1 to 31 and 127 are its symbols;
// 0 shows as a blank).
char32_t GlyphToUnicode(GlyphCode g);

// A glyph as UTF-8.
std::string GlyphToUtf8(GlyphCode g);

}  // namespace ombi
