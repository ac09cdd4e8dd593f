#pragma once
// French typographic spacing between tokens and the width a token needs on
// its line with the marks that must stay with it.
#include <string>
#include <string_view>

namespace ombi {

// Column given when no screen position applies.
constexpr int kNoColumn = 99;

// One blank or nothing after token w followed by n, written at column c.
std::string SpacingAfter(std::string_view w, std::string_view n, int column);

// Columns that must fit on the current line for w (followed by n and z) to be
// written there. The empty token (line-end mark) never fits.
int WordWidth(std::string_view w, std::string_view n, std::string_view z);

}  // namespace ombi
