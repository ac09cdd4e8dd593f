/*
 * Updates the pupil's partly hidden text from what was typed. RevealFoundWords uncovers whole
 * words, and on request their letters, while SetCodedLetter tries one letter in place of a symbol.
 * Both take the true text from the block's codes through the dictionary and write into working
 * rows that run parallel to it, with rows and words counted from 1.
 */
#include "shared/text/FoundWords.h"

#include "shared/text/CaseKeys.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

// The letter's number, A or a = 1, or 0 for anything else.
int LetterNumber(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return 0;
}

}  // namespace

// The typed list is a copy, from which found words are removed; what is left is returned joined by
// blanks. The comparison with the block's words is exact, case and accents included.
std::string RevealFoundWords(const WordTable& table, int block, WordList typed, WordRows& working,
                             bool revealLetters, bool recordCodes, std::string_view codeAlphabet,
                             std::string& codeTable, bool& found) {
  found = false;
  if (block < 1 || block > kBlocksMax) return TrimBlanks("");
  const Dictionary& dict = table.dictionary;
  const TextBlock& b = table.blocks[block];
  int i = 1;
  while (i <= typed.wordCount) {
    const std::string word = typed.words[i];
    bool here = false;
    // There is no early exit, so a word that occurs several times is uncovered everywhere.
    for (int s = 1; s <= b.sentenceCount; ++s)
      for (int j = 1; j <= b.sentences[s].wordCount; ++j)
        if (dict.Word(b.sentences[s].codes[j]) == word) {
          working.rows[s].words[j] = word;
          here = true;
        }
    // Shows the found word's letters throughout the block. Case is ignored but accents count:
    // "chat" uncovers C and c, while "e" does not uncover é.
    if (here && revealLetters) {
      const std::string lower = LowerWord(word);
      for (int s = 1; s <= b.sentenceCount; ++s)
        for (int j = 1; j <= b.sentences[s].wordCount; ++j) {
          const std::string& w = dict.Word(b.sentences[s].codes[j]);
          std::string& out = working.rows[s].words[j];
          for (size_t k = 0; k < w.size() && k < out.size(); ++k)
            if (lower.find(LowerWord(std::string_view(&w[k], 1))[0]) != std::string::npos)
              out[k] = w[k];
        }
    }
    if (here && recordCodes) {
      if (codeTable.size() < 26) codeTable.resize(26, ' ');
      for (char c : word) {
        // An accented letter gives 0 and records nothing.
        const int n = LetterNumber(c);
        if (n > 0 && n <= static_cast<int>(codeAlphabet.size()))
          codeTable[n - 1] = codeAlphabet[n - 1];
      }
    }
    if (here) {
      found = true;
      // The later words move down one place and i stays put, so the word now at i is checked next.
      // With b found in a b c, c moves to place 2 and the count becomes 2.
      for (int k = i; k < typed.wordCount; ++k) typed.words[k] = typed.words[k + 1];
      typed.words[typed.wordCount--].clear();
    } else {
      ++i;
    }
  }
  std::string rest;
  for (int k = 1; k <= typed.wordCount; ++k) {
    if (!rest.empty()) rest += ' ';
    rest += typed.words[k];
  }
  return TrimBlanks(rest);
}

// The symbols are read from work2, which is not changed here, and the result goes to work. A later
// guess for the same symbol therefore replaces an earlier one.
void SetCodedLetter(WordTable& table, int block, char guess, char symbol) {
  if (block < 1 || block > kBlocksMax) return;
  const Dictionary& dict = table.dictionary;
  const TextBlock& b = table.blocks[block];
  for (int r = 1; r <= table.work2.rowCount && r <= kBlockSentences; ++r) {
    const WordList& coded = table.work2.rows[r];
    WordList& out = table.work.rows[r];
    for (int j = 1; j <= coded.wordCount; ++j) {
      const std::string& code = coded.words[j];
      // Empty where the block has no such word; the guess is then written as typed.
      const std::string& real = r <= b.sentenceCount && j <= b.sentences[r].wordCount
                                    ? dict.Word(b.sentences[r].codes[j])
                                    : std::string();
      for (size_t k = 0; k < code.size() && k < out.words[j].size(); ++k) {
        // A character of the text that happens to be a symbol was never coded.
        if (code[k] != symbol || (k < real.size() && real[k] == symbol)) continue;
        // An underscore takes the guess back and shows the symbol again.
        if (guess == '_') {
          out.words[j][k] = symbol;
        } else if (k < real.size() &&
                   FoldKey(std::string_view(&real[k], 1)) == FoldKey(std::string_view(&guess, 1))) {
          // A right guess takes the text's own form: E typed for é shows é.
          out.words[j][k] = real[k];
        } else {
          out.words[j][k] = guess;
        }
      }
    }
  }
}

}  // namespace ombi
