/*
 * Pads integers to a column width and reads typed field text back into an integer.
 */
#include "shared/answer/NumberText.h"

namespace ombi {

std::string RightAligned(int number, int width) {
  std::string s = std::to_string(number);
  // The width is a minimum: 123 at width 2 stays whole.
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string ZeroPadded(int number, int width) {
  std::string s = std::to_string(number);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

bool ReadFieldNumber(std::string_view text, int& number) {
  if (text == "  ") {
    number = 0;
    return true;
  }
  // At most one blank goes, so " 7" and "7 " give 7 but " 7 " is refused.
  if (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  else if (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  // Digits only: a sign, a blank inside or any other character is refused.
  if (text.empty() || text.size() > 4) return false;
  // At most four characters remain, so n cannot overflow.
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  number = n;
  return true;
}

}  // namespace ombi
