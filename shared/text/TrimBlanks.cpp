/*
 * Narrows a view from both ends; the string forms copy it.
 */
#include "shared/text/TrimBlanks.h"

namespace ombi {

std::string_view TrimBlanksView(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  size_t e = s.size();
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

std::string TrimBlanks(std::string_view s) { return std::string(TrimBlanksView(s)); }

// A full copy exists before s changes, since the view points into s.
void TrimBlanksInPlace(std::string& s) { s = TrimBlanks(s); }

}  // namespace ombi
