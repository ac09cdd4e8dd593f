/*
 * Moves two bounds inwards over the blanks and copies what lies between; blanks alone give an
 * empty string.
 */
#include "shared/text/TrimBlanks.h"

namespace ombi {

std::string TrimBlanks(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  size_t e = s.size();
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

void TrimBlanksInPlace(std::string& s) { s = TrimBlanks(s); }

}  // namespace ombi
