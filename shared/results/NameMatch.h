#pragma once
// How a name given on the command line picks a student or a lesson: without
// regard to case or accents, over every letter code page 850 has.
#include <string>
#include <string_view>

namespace ombi {

// Upper case without accents, in UTF-8: "Forêt", "FORÊT" and "foret" give
// "FORET".
std::string NameKey(std::string_view utf8);

// True when wanted (UTF-8) is empty or names the code-page-850 name.
bool NameMatches(std::string_view wanted, std::string_view cp850Name);

}  // namespace ombi
