#pragma once
// Case changes and the accent-blind sort key.
#include <string>
#include <string_view>

namespace ombi {

// Upper case without accents, one byte for one: every letter of the code
// page becomes its letter A-Z (a capital like its small letter). The key for
// alphabetical order and for comparisons that ignore case and accents.
// Codes that are not letters stay.
std::string FoldKey(std::string_view s);

// Case changes of a token (cut to 20 characters). UpperWord changes a-z only,
// as names of files and pupils are made; the others lower every capital of
// the code page, as words of a text are compared.
std::string UpperWord(std::string_view w);
std::string LowerWord(std::string_view w);
std::string LowerTail(std::string_view w);   // all but the first character
std::string LowerFirst(std::string_view w);  // the first character only

}  // namespace ombi
