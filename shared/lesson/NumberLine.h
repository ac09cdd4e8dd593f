#pragma once
// The number lines of a lesson (a DICTEE's erase advance, the minimum word
// lengths): one rule for the list builder and the routines.
#include <cstdint>
#include <string_view>

namespace ombi {

// The line as a decimal integer with an optional sign; blanks before and
// after it are allowed, since the editor does not show trailing blanks. 0 for
// anything else: no digits, other characters, a value beyond 16 bits.
int16_t ParseNumberLine(std::string_view line);

}  // namespace ombi
