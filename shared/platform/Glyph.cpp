/*
 * Turns screen glyph codes into Unicode and UTF-8, passing code-page bytes on to the Cp850 table.
 */
#include "shared/platform/Glyph.h"

#include "shared/platform/Cp850.h"

namespace ombi {

char32_t GlyphToUnicode(GlyphCode g) {
  switch (g) {
    case 0:
      return U' ';
    case kGlyphDownDoubleLeftSingle:
      return U'\u2556';
    case kGlyphUpDoubleRightSingle:
      return U'\u2559';
    default:
      // Codes from 258 up have no glyph and show '?'.
      return g < 256 ? Cp850ToUnicode(static_cast<uint8_t>(g)) : U'?';
  }
}

std::string GlyphToUtf8(GlyphCode g) {
  std::string s;
  AppendUtf8(s, GlyphToUnicode(g));
  return s;
}

}  // namespace ombi
