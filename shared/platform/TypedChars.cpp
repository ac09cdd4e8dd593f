#include "shared/platform/TypedChars.h"

#include "shared/platform/Cp850.h"

namespace ombi {

int TypedCharToCp850(char32_t cp) {
  switch (cp) {
    case 0x2018:  // ‘ ’ ‛ and the prime stand for the apostrophe
    case 0x2019:
    case 0x201B:
    case 0x2032:
      return '\'';
    case 0x201C:  // “ ” „
    case 0x201D:
    case 0x201E:
      return '"';
    case 0x00A0:  // no-break spaces
    case 0x202F:
      return ' ';
    default:
      break;
  }
  if (cp < 0x20 || cp == 0x7F) return static_cast<int>(cp);
  // Only printable characters: the PC glyph code points of 1..31 are not typed.
  const int b = UnicodeToCp850(cp);
  if (b >= 0 && b < 0x20) return -1;
  return b;
}

}  // namespace ombi
