/*
 * Separates line ends from words by one test: a token whose dictionary entry is empty is a line
 * end. Counting and dropping both run from the front of the block across sentence borders and stop
 * at the first word.
 */
#include "shared/text/LineEnds.h"

namespace ombi {

bool HasLetters(const WordTable& t) {
  for (int b = 1; b <= t.blockCount; ++b)
    if (!HasNoWord(t.blocks[b], t.dictionary)) return true;
  return false;
}

bool HasNoWord(const TextBlock& block, const Dictionary& d) {
  for (int si = 1; si <= block.sentenceCount; ++si) {
    const CodedSentence& s = block.sentences[si];
    for (int k = 1; k <= s.wordCount; ++k)
      if (!d.Word(s.codes[k]).empty()) return false;
  }
  // A block without sentences also ends here and counts as wordless.
  return true;
}

int LeadingLineEnds(const TextBlock& block, const Dictionary& d) {
  int k = 0;
  for (int si = 1; si <= block.sentenceCount; ++si) {
    const CodedSentence& s = block.sentences[si];
    for (int j = 1; j <= s.wordCount; ++j) {
      if (!d.Word(s.codes[j]).empty()) return k;
      ++k;
    }
  }
  return k;
}

void DropLeadingLineEnds(TextBlock& block, const Dictionary& d) {
  for (int si = 1; si <= block.sentenceCount; ++si) {
    CodedSentence& s = block.sentences[si];
    int k = 0;
    while (k < s.wordCount && d.Word(s.codes[k + 1]).empty()) ++k;
    for (int j = 1; j + k <= s.wordCount; ++j) s.codes[j] = s.codes[j + k];
    // The freed slots go back to code 0: line end, line end, A, B becomes A, B, 0, 0 with
    // wordCount 2.
    for (int j = s.wordCount - k + 1; j <= s.wordCount; ++j) s.codes[j] = 0;
    s.wordCount -= k;
    if (s.wordCount > 0) return;  // a sentence of line ends only stays, empty
  }
}

}  // namespace ombi
