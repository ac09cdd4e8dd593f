/*
 * Lists the block's quotation marks, then overwrites the typed ones in place; marks beyond the
 * block's count stay as typed.
 */
#include "shared/text/TypedQuotes.h"

namespace ombi {
namespace {

bool IsQuote(char c) { return c == '"' || c == '\xAE' || c == '\xAF'; }  // " « »

}  // namespace

void TakeBlockQuotes(std::string& typed, const TextBlock& block, const Dictionary& dict) {
  std::string quotes;  // the block's marks in order
  for (int s = 1; s <= block.sentenceCount; ++s) {
    const CodedSentence& sent = block.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      const std::string& w = dict.Word(sent.codes[j]);
      // TokenAt makes each of these marks a token by itself, so longer words need no search.
      if (w.size() == 1 && IsQuote(w[0])) quotes += w[0];
    }
  }
  size_t k = 0;
  for (char& c : typed)
    if (IsQuote(c) && k < quotes.size()) c = quotes[k++];
}

}  // namespace ombi
