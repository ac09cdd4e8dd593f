// Help kinds 2 and 12: one letter of the working text put right, by writing
// it in or by moving it into place.
#include <string>

#include "shared/Context.h"
#include "shared/answer/HelpKinds.h"

namespace ombi {
namespace {

// The first letter place where the working text differs from the block:
// row i, word j, letter k (from 1). False when none differs.
bool FirstDifference(const WordRows& work, const TextBlock& block, const Dictionary& dict, int& i,
                     int& j, int& k) {
  for (i = 1; i <= work.rowCount && i <= block.sentenceCount; ++i) {
    const WordList& rowWords = work.rows[i];
    const CodedSentence& sentence = block.sentences[i];
    for (j = 1; j <= rowWords.wordCount && j <= sentence.wordCount; ++j) {
      const std::string& w = rowWords.words[j];
      const std::string& b = dict.Word(sentence.codes[j]);
      for (k = 1; k <= static_cast<int>(w.size()) && k <= static_cast<int>(b.size()); ++k)
        if (w[k - 1] != b[k - 1]) return true;
    }
  }
  return false;
}

const TextBlock* BlockOf(Context& ctx, int blockNumber) {
  if (blockNumber < 1 || blockNumber > kBlocksMax) return nullptr;
  return &ctx.text.table.blocks[blockNumber];
}

}  // namespace

void RevealLetterHelp(Context& ctx, int blockNumber, uint16_t& counter) {
  const TextBlock* block = BlockOf(ctx, blockNumber);
  if (!block) return;
  WordTable& t = ctx.text.table;
  int i = 0, j = 0, k = 0;
  if (!FirstDifference(t.work, *block, t.dictionary, i, j, k)) return;
  t.work.rows[i].words[j][k - 1] = t.dictionary.Word(block->sentences[i].codes[j])[k - 1];
  ++counter;
}

void PlaceLetterHelp(Context& ctx, int blockNumber, uint16_t& counter) {
  const TextBlock* block = BlockOf(ctx, blockNumber);
  if (!block) return;
  WordTable& t = ctx.text.table;
  int i = 0, j = 0, k = 0;
  if (!FirstDifference(t.work, *block, t.dictionary, i, j, k)) return;
  std::string& w = t.work.rows[i].words[j];
  const std::string& target = t.dictionary.Word(block->sentences[i].codes[j]);
  const char letter = target[k - 1];
  const auto from = w.find(letter, k - 1);
  if (from != std::string::npos) {
    w.erase(from, 1);  // the letters move; none is added
    w.insert(w.begin() + (k - 1), letter);
  } else {
    w[k - 1] = letter;  // not a permutation of the word: put the letter in
  }
  uint16_t& perWord = ctx.answer.wordHelpCount;
  if (w != target) {
    ++counter;
    ++perWord;
    return;
  }
  // A word finished by help costs its length in all; the count cannot go
  // below zero when presses were counted in another exercise.
  const int total = static_cast<int>(counter) - perWord + static_cast<int>(target.size());
  counter = static_cast<uint16_t>(total < 0 ? 0 : total);
  perWord = 0;
}

}  // namespace ombi
