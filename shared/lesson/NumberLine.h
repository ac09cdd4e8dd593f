#pragma once
// The number lines of a lesson (the minimum word lengths, a DICTEE's erase
// advance) and its flag lines: one rule for the list builder, the routines,
// the editor and the checks.
#include <optional>
#include <string_view>

namespace ombi {

// The largest number a parameter line holds: the editor's field has two digits.
inline constexpr int kMaxParameterNumber = 99;

// The line as a number of one or two decimal digits, with blanks allowed
// before and after it (the editor does not show trailing blanks); nullopt for
// anything else: no digits, a sign, other characters, three digits or more.
std::optional<int> ParseNumberLine(std::string_view line);

// A flag line's choice: its first character in upper case ("n" reads as "N"),
// a blank for an empty line.
char ParseFlagLine(std::string_view line);

// True for the flags the programs know: "O" (yes) and "N" (no).
inline bool IsKnownFlag(char flag) { return flag == 'O' || flag == 'N'; }

}  // namespace ombi
