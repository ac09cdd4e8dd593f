/*
 * Turns plain text into rows of tokens or a flat word list, and checks typed rows against a coded
 * block. SplitSentences feeds on NextToken, which shortens the remaining text until it is empty,
 * while SplitWords scans for itself. SameText steps through both sides together and compares exact
 * spelling, case included.
 */
#include "shared/text/SplitText.h"

#include <string>

#include "shared/text/CharClasses.h"
#include "shared/text/Tokens.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

WordRows SplitSentences(std::string_view text) {
  WordRows rows;
  rows.rowCount = 1;
  int r = 1;
  bool pending = false;
  std::string rest = TrimBlanks(text);
  while (!rest.empty()) {
    const std::string token = NextToken(rest);
    if (token.empty()) continue;
    // The new row waits for the next token, so a text that ends with its sentence mark gets no
    // empty last row. Once 20 rows exist, all later tokens go into the twentieth.
    if (pending && r < kBlockSentences) {
      r = ++rows.rowCount;
      rows.rows[r] = WordList{};
      pending = false;
    }
    WordList& row = rows.rows[r];
    // A full row stays at 100 words, and each later token replaces the hundredth.
    if (row.wordCount < kSentenceWords) ++row.wordCount;
    row.words[row.wordCount] = token;
    if (SentenceEnd.Has(token[0])) pending = true;
  }
  return rows;
}

WordList SplitWords(std::string_view text) {
  std::string s(text);
  // "l ' ami" becomes "l'ami", so an apostrophe with blanks around it still gives one word.
  for (size_t p; (p = s.find(" '")) != std::string::npos;) s.erase(p, 1);
  for (size_t p; (p = s.find("' ")) != std::string::npos;) s.erase(p + 1, 1);
  WordList list;
  const size_t n = s.size();
  size_t i = 0;
  for (;;) {
    while (i < n && (Blanks.Has(s[i]) || Punctuation.Has(s[i]))) ++i;
    if (i >= n) break;
    const size_t start = i;
    while (i < n && !Blanks.Has(s[i]) && !Punctuation.Has(s[i])) ++i;
    if (list.wordCount < kListWords) {
      ++list.wordCount;
      list.words[list.wordCount] = s.substr(start, std::min<size_t>(i - start, kTokenMax));
    }
  }
  return list;
}

WordList ListAllWords(const WordRows& rows) {
  WordList list;
  for (int r = 1; r <= rows.rowCount; ++r) {
    const WordList& row = rows.rows[r];
    for (int j = 1; j <= row.wordCount && list.wordCount < 99; ++j)
      list.words[++list.wordCount] = row.words[j];
  }
  return list;
}

bool SameText(const WordRows& rows, const TextBlock& block, const Dictionary& dict) {
  if (rows.rowCount != block.sentenceCount) return false;
  for (int i = 1; i <= rows.rowCount; ++i) {
    const WordList& row = rows.rows[i];
    const CodedSentence& sent = block.sentences[i];
    int d = 0, e = 0;
    for (;;) {
      ++d;
      ++e;
      // A row "a", "", "b" matches a block "a", "b": the empty slot is stepped over. A second
      // empty slot in succession is compared as a word.
      if (d <= kListWords && row.words[d].empty()) ++d;
      if (e <= kSentenceSlots && dict.Word(sent.codes[e]).empty()) ++e;
      const bool inRow = d <= row.wordCount, inSentence = e <= sent.wordCount;
      if (!inRow || !inSentence) {
        if (inRow != inSentence) return false;
        break;
      }
      if (row.words[d] != dict.Word(sent.codes[e])) return false;
    }
  }
  return true;
}

}  // namespace ombi
