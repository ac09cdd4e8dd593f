#pragma once
// The two-column number of the number field.
#include <string>
#include <string_view>

namespace ombi {

// The number right-aligned in width columns.
std::string RightAligned(int number, int width);

// The number with zeros before it to width digits ("04").
std::string ZeroPadded(int number, int width);

// A typed number: the text of an answer with one leading blank, or else one
// trailing blank, dropped; two blanks are 0. False when it is no number.
bool ReadFieldNumber(std::string_view text, int& number);

}  // namespace ombi
