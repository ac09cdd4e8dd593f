/*
 * Compares the typed text and the block after both are rebuilt as text, then carries the first
 * difference back to a position in the typed string.
 */
#include "shared/text/CheckTypedText.h"

#include "shared/text/SplitText.h"
#include "shared/text/TextStrings.h"
#include "shared/text/TypedQuotes.h"

namespace ombi {

bool CheckTypedText(std::string& typed, const TextBlock& block, const Dictionary& dict) {
  TakeBlockQuotes(typed, block, dict);
  const std::string t1 = RowsToText(SplitSentences(typed));
  const std::string t2 = BlockToText(block, dict);
  size_t k = 0;
  while (k < t1.size() && k < t2.size() && t1[k] == t2[k]) ++k;
  if (k == t1.size() && k == t2.size()) return true;
  // The typed text is right as far as it goes but stops short, so the mark goes at its end.
  if (k == t1.size()) {
    typed += kErrorMark;
    return false;
  }
  // Positions from 1, as in the walk below; a position past the end holds no blank.
  auto typedAt = [&](size_t p) { return p >= 1 && p <= typed.size() ? typed[p - 1] : '\0'; };
  auto t1At = [&](size_t i) { return i >= 1 && i <= t1.size() ? t1[i - 1] : '\0'; };
  size_t i = 0, p = 0;
  // Steps through both strings together, skipping blanks in each, since their spacing may differ.
  while (i < k + 1) {
    ++i;
    ++p;
    while (typedAt(p) == ' ') ++p;
    while (t1At(i) == ' ') ++i;
  }
  if (t1At(k + 1) == ' ')
    while (p > 1 && typedAt(p - 1) == ' ') --p;
  if (p > typed.size() + 1) p = typed.size() + 1;
  typed.insert(typed.begin() + static_cast<long>(p - 1), kErrorMark);
  return false;
}

}  // namespace ombi
