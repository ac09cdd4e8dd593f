/*
 * Decides from a token and its followers whether a blank comes after it and how many columns must
 * be free before it is written. WordWidth calls itself on the next token, so that what may not be
 * parted from the first is counted with it.
 */
#include "shared/text/Spacing.h"

#include "shared/text/CharClasses.h"

namespace ombi {
namespace {

bool ElidedLetter(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return c == 'C' || c == 'D' || c == 'J' || c == 'L' || c == 'M' || c == 'N' || c == 'S' ||
         c == 'T';
}

// An elided article, pronoun or conjunction: l' d' qu' quelqu' Qu'...
bool Elided(std::string_view w) {
  if (w.empty() || w.back() != '\'') return false;
  if (w.size() == 2 && ElidedLetter(w[0])) return true;
  if (w.size() > 2) {
    const std::string_view before = w.substr(w.size() - 3, 2);
    return before == "qu" || before == "Qu";
  }
  return false;
}

}  // namespace

std::string SpacingAfter(std::string_view w, std::string_view n, int column) {
  if (!n.empty() && JoinsPrevious.Has(n[0])) return "";
  if (!w.empty() && JoinsNext.Has(w[0])) return "";
  // Column 1 means the word filled its line; a blank here would indent the next one.
  if (column == 1) return "";
  if (Elided(w)) return "";
  return " ";
}

int WordWidth(std::string_view w, std::string_view n, std::string_view z) {
  if (w.empty()) return 79;
  int width = static_cast<int>(w.size());
  if (!n.empty() && SpacedBefore.Has(n[0])) {
    width += static_cast<int>(n.size()) + 1;
  } else if (!n.empty() && JoinsPrevious.Has(n[0])) {
    width += WordWidth(n, z, " ");
  }
  if (JoinsNext.Has(w[0])) {
    width += static_cast<int>(w.size());
  } else if (w.back() == '\'' && SpacingAfter(w, n, kNoColumn).empty()) {
    // kNoColumn keeps the screen position out of the test. "l'" before "ami" needs 2 + 3 = 5
    // columns, as the two may not be split.
    width += WordWidth(n, z, " ");
  }
  return width;
}

}  // namespace ombi
