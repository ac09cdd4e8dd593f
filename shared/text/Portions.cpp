#include "shared/text/Portions.h"

#include <string_view>

#include "shared/Context.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Spacing.h"

namespace ombi {
namespace {

// Moves the first n sentences of rest into part.
void MoveSentences(TextBlock& rest, TextBlock& part, int n) {
  part = TextBlock{};
  part.sentenceCount = n;
  for (int s = 1; s <= n; ++s) part.sentences[s] = rest.sentences[s];
  for (int s = n + 1; s <= rest.sentenceCount; ++s) rest.sentences[s - n] = rest.sentences[s];
  for (int s = rest.sentenceCount - n + 1; s <= rest.sentenceCount; ++s)
    if (s >= 1) rest.sentences[s] = CodedSentence{};
  rest.sentenceCount -= n;
}

// Appends a sentence's words to another as the builder does: past 100 words
// each new word takes the hundredth place.
void AppendWords(CodedSentence& to, const CodedSentence& from) {
  for (int j = 1; j <= from.wordCount; ++j) {
    if (to.wordCount < kSentenceWords) ++to.wordCount;
    to.codes[to.wordCount] = from.codes[j];
  }
}

// Cuts sentence 1 after word cut: the words after it become sentence 2.
void SplitFirstSentence(TextBlock& b, int cut) {
  CodedSentence& first = b.sentences[1];
  CodedSentence tail;
  for (int j = cut + 1; j <= first.wordCount; ++j) tail.codes[++tail.wordCount] = first.codes[j];
  for (int j = cut + 1; j <= kSentenceSlots; ++j) first.codes[j] = 0;
  first.wordCount = cut;
  if (b.sentenceCount >= kBlockSentences) {
    // No room for one more: the twentieth sentence takes the nineteenth's place
    // and keeps the words of both, as the builder's last sentence does.
    CodedSentence last = b.sentences[kBlockSentences - 1];
    AppendWords(last, b.sentences[kBlockSentences]);
    b.sentences[kBlockSentences] = last;
    for (int s = kBlockSentences - 1; s >= 3; --s) b.sentences[s] = b.sentences[s - 1];
    b.sentences[2] = tail;
    return;
  }
  for (int s = b.sentenceCount; s >= 2; --s) b.sentences[s + 1] = b.sentences[s];
  b.sentences[2] = tail;
  ++b.sentenceCount;
}

}  // namespace

std::string TakeBlockPart(TextBlock& rest, TextBlock& part, const Dictionary& dict) {
  std::string run;
  int words = 0;
  bool within = true;
  int wholeSentences = 0;
  std::string wholeRun;
  int lastWord = 0, lastMark = 0, lastColon = 0;
  std::string atWord, atMark, atColon;
  for (int s = 1; s <= rest.sentenceCount && within; ++s) {
    const CodedSentence& sent = rest.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      const std::string& w = dict.Word(sent.codes[j]);
      run += w;
      ++words;
      if (static_cast<int>(run.size()) + words >= kPartLimit) {
        within = false;
        break;
      }
      if (s == 1) {
        lastWord = j;
        atWord = run;
        if (!w.empty() && Punctuation.Has(w[0]) && !JoinsNext.Has(w[0])) {
          lastMark = j;
          atMark = run;
          if (w[0] == ':' || w[0] == ';') {
            lastColon = j;
            atColon = run;
          }
        }
      }
    }
    if (within) {
      wholeSentences = s;
      wholeRun = run;
    }
  }
  if (rest.sentenceCount == 0) {
    part = TextBlock{};
    return "";
  }
  if (wholeSentences >= 1) {
    MoveSentences(rest, part, wholeSentences);
    return wholeRun;
  }
  int cut = lastWord;
  std::string result = atWord;
  if (lastColon > 0) {
    cut = lastColon;
    result = atColon;
  } else if (lastMark > 0) {
    cut = lastMark;
    result = atMark;
  }
  if (cut < 1) cut = 1;
  SplitFirstSentence(rest, cut);
  MoveSentences(rest, part, 1);
  return result;
}

int SentencesThatFit(Context& ctx, const TextBlock& rest) {
  const Dictionary& dict = ctx.text.table.dictionary;
  int col = ctx.Scr().WhereX(), row = ctx.Scr().WhereY();
  int taken = 0;
  for (int s = 1; s <= rest.sentenceCount; ++s) {
    const CodedSentence& sent = rest.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      const std::string& w = dict.Word(sent.codes[j]);
      const std::string_view n = WordOrBlank(dict, sent, j + 1);
      const std::string_view z = WordOrBlank(dict, sent, j + 2);
      if (col + WordWidth(w, n, z) - 1 > 78) {
        col = 1;
        ++row;
      }
      col += static_cast<int>(w.size());
      col += static_cast<int>(SpacingAfter(w, n, col).size());
    }
    // A sentence that ends in the last column leaves the cursor on the next
    // row: on the window's last row that line feed would scroll the window.
    const int cursorRow = col > 78 ? row + 1 : row;
    if (cursorRow >= 20) break;
    taken = s;
  }
  return taken;
}

void TakeScreenfulPart(Context& ctx, TextBlock& rest, TextBlock& part) {
  int taken = SentencesThatFit(ctx, rest);
  if (taken == 0 && rest.sentenceCount > 0) taken = 1;  // keeps the exercise moving
  MoveSentences(rest, part, taken);
}

}  // namespace ombi
