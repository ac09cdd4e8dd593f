/*
 * Turns each coded sentence of a block into a row of words under the same number; both loops count
 * from 1, leaving slot 0 untouched.
 */
#include "shared/text/BlockRows.h"

namespace ombi {

WordRows BlockRows(const Dictionary& dict, const TextBlock& block) {
  WordRows rows;
  rows.rowCount = block.sentenceCount;
  for (int s = 1; s <= block.sentenceCount; ++s) {
    const CodedSentence& sent = block.sentences[s];
    WordList& row = rows.rows[s];
    row.wordCount = sent.wordCount;
    for (int j = 1; j <= sent.wordCount; ++j) row.words[j] = dict.Word(sent.codes[j]);
  }
  return rows;
}

}  // namespace ombi
