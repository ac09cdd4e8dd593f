#pragma once
// The text subsystem's program-wide state.
#include <cstdint>

#include "shared/text/WordTable.h"

namespace ombi {

struct TextState {
  WordTable table;
  bool animationOn = true;          // letter-by-letter display allowed; Esc clears it
  uint8_t letterCounter = 0;        // letters written at speed 2 since the last pause
  uint16_t wrapVariantCounter = 0;  // NextWrapVariant's place between calls
};

}  // namespace ombi
