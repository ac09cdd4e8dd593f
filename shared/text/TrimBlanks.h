#pragma once
// Removal of the blanks around a text (code 32 only; tabs and other codes stay).
#include <string>
#include <string_view>

namespace ombi {

// The text without its leading and trailing blanks.
std::string TrimBlanks(std::string_view s);

// The same, as a view into s: nothing copied.
std::string_view TrimBlanksView(std::string_view s);

// In/out form: trims the text in place.
void TrimBlanksInPlace(std::string& s);

}  // namespace ombi
