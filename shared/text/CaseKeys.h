#pragma once
// Case changes and the accent-blind sort key.
#include <string>
#include <string_view>

namespace ombi {

// Upper case without accents: the key for alphabetical order and for
// comparisons that ignore case and accents. Codes it does not know stay.
std::string FoldKey(std::string_view s);

// Case changes of a token (cut to 20 characters), on a-z and A-Z only.
std::string UpperWord(std::string_view w);
std::string LowerWord(std::string_view w);
std::string LowerTail(std::string_view w);   // all but the first character
std::string LowerFirst(std::string_view w);  // the first character only

}  // namespace ombi
