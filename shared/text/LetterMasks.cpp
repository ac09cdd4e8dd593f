/*
 * Classifies and masks characters by code alone, so a masked word keeps its length and each "_"
 * stands at its letter's index.
 */
#include "shared/text/LetterMasks.h"

#include "shared/text/CharClasses.h"

namespace ombi {

bool IsLetter(char c) { return Vowels.Has(c) || Consonants.Has(c) || YLetters.Has(c); }

std::string MaskLetters(std::string_view w) {
  std::string s(w);
  for (char& c : s)
    if (IsLetter(c)) c = '_';
  return s;
}

bool CanBeTyped(std::string_view w) {
  if (w.empty()) return false;
  for (char c : w)
    if (static_cast<unsigned char>(c) < 33) return false;
  return true;
}

}  // namespace ombi
