/*
 * Builds a secret alphabet and puts text into it. CodeSymbols gives a kind's symbols,
 * DrawCodeOfLetter shuffles them so that a symbol's place is its letter's number, and EncodeWord
 * replaces letters by that place. WriteCodedText then recognises symbols by searching the same
 * code string, so it needs the string the working text was encoded with.
 */
#include "shared/engine/CodedText.h"

#include "shared/Context.h"
#include "shared/engine/DrawPermutation.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/Spacing.h"
#include "shared/text/WriteWord.h"

namespace ombi {

std::string CodeSymbols(CodeSymbolSet set) {
  std::string s = {1, 2, 3, 4, 5, 6, 11, 12, 14, 15, 16, 20, 21};
  if (set == CodeSymbolSet::Letters) s += '\x7F';
  // Letters gives up 225 and has 127 instead, so both sets come to 26: 13 + 12 + 1 for Words, 13 +
  // 1 + 11 + 1 for Letters.
  for (int c = 224; c <= 235; ++c)
    if (set == CodeSymbolSet::Words || c != 225) s += static_cast<char>(c);
  s += '\xEF';  // 239
  return s;
}

std::string DrawCodeOfLetter(Context& ctx, std::string_view symbols) {
  return DrawPermutation(ctx, symbols);
}

std::string EncodeWord(std::string_view word, std::string_view codeOfLetter, int& letters) {
  std::string s = FoldKey(word);
  letters = 0;
  for (char& c : s) {
    const int n = c - 'A';
    // With a code string shorter than 26, letters beyond its end stay plain and uncounted.
    if (n < 0 || n >= 26 || n >= static_cast<int>(codeOfLetter.size())) continue;
    c = codeOfLetter[n];
    ++letters;
  }
  return s;
}

void WriteCodedText(Context& ctx, int block, const BlockPlace& place,
                    std::string_view codeOfLetter) {
  WriteBlockTitle(ctx, block, place);
  const WordTable& t = ctx.text.table;
  const TextBlock& b = t.blocks[block];
  TextScreen& scr = ctx.Scr();
  for (int r = 1; r <= t.work.rowCount && r <= b.sentenceCount; ++r) {
    const CodedSentence& sent = b.sentences[r];
    const WordList& row = t.work.rows[r];
    for (int j = 1; j <= row.wordCount && j <= sent.wordCount; ++j) {
      const std::string& token = t.dictionary.Word(sent.codes[j]);
      const std::string_view n = WordOrBlank(t.dictionary, sent, j + 1);
      // Wrapping is decided on the original token, not the encoded word, before anything of it is
      // drawn.
      WrapBeforeWord(ctx, token, n, WordOrBlank(t.dictionary, sent, j + 2));
      for (char c : row.words[j]) {
        const bool symbol = codeOfLetter.find(c) != std::string_view::npos;
        SetColourRole(ctx, symbol ? kRoleHighlight : kRoleNormal);
        scr.Write(std::string_view(&c, 1));
      }
      SetColourRole(ctx, kRoleNormal);
      // WhereX is read after the word is drawn, since the spacing depends on the column reached.
      scr.Write(SpacingAfter(token, n, scr.WhereX()));
    }
  }
}

}  // namespace ombi
