/*
 * Checks three text helpers on small hand-made texts: revealing guessed words, putting letters in
 * place of code symbols, and showing a row of words to be placed. Fill encodes the sentences into
 * block 1 and masks the working text; a helper then changes that text or draws from the table, and
 * the result is compared as UTF-8. The steps within a test build on each other, so their order
 * matters. The screen tests run inside a scene on a scripted platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "shared/text/Dictionary.h"
#include "shared/text/FoundWords.h"
#include "shared/text/ShuffledWords.h"
#include "shared/text/SplitText.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Block 1 of the table from one sentence per string; the working text masked with '_'.
void Fill(WordTable& t, const std::vector<std::string>& sentences) {
  // The block is emptied first so that a test can fill it twice; the dictionary is left as it is.
  TextBlock& b = t.blocks[1];
  b = TextBlock{};
  for (const auto& s : sentences) {
    // Sentences and words are counted from 1, so the count is raised before it serves as index.
    CodedSentence& cs = b.sentences[++b.sentenceCount];
    for (WordCode c : EncodeLine(t.dictionary, Cp(s))) cs.codes[++cs.wordCount] = c;
  }
  t.work = WordRows{};
  t.work.rowCount = b.sentenceCount;
  for (int s = 1; s <= b.sentenceCount; ++s) {
    // One underscore per CP850 byte, not per UTF-8 byte: "été" becomes three. A full stop standing
    // alone is a word too and is masked.
    t.work.rows[s].wordCount = b.sentences[s].wordCount;
    for (int j = 1; j <= b.sentences[s].wordCount; ++j)
      t.work.rows[s].words[j] = std::string(t.dictionary.Word(b.sentences[s].codes[j]).size(), '_');
  }
}

// Each word is followed by a space, the last one too, and rows run on without a break; expected
// strings therefore end in a space.
std::string Working(const WordTable& t) {
  std::string s;
  for (int r = 1; r <= t.work.rowCount; ++r)
    for (int j = 1; j <= t.work.rows[r].wordCount; ++j) s += t.work.rows[r].words[j] + " ";
  return Cp850ToUtf8(s);
}

TEST(TextRevealFoundWords, ByteExactWordsAndTheirLetters) {
  WordTable t;
  Fill(t, {"Le chat dort ."});
  std::string codes(26, ' ');
  bool found = false;
  // "chat" is found and leaves the list, while "le" stays because the text has "Le" with a
  // capital.
  EXPECT_EQ(RevealFoundWords(t, 1, SplitWords("le chat"), t.work, false, false, "", codes, found),
            "le");
  EXPECT_TRUE(found);
  EXPECT_EQ(Working(t), "__ chat ____ _ ");

  Fill(t, {"Le chat a tort , Tom ."});
  // With the flags set, the letters of "chat" open in other words too: "tort" shows t__t and "Tom"
  // shows T__, capital included. In codes only the places of a, c, h and t are filled from the
  // alphabet.
  EXPECT_EQ(RevealFoundWords(t, 1, SplitWords("chien chat"), t.work, true, true,
                             "abcdefghijklmnopqrstuvwxyz", codes, found),
            "chien");
  EXPECT_EQ(Working(t), "__ chat a t__t _ T__ _ ");
  EXPECT_EQ(codes, "a c    h           t      ");

  // With no match the whole list comes back, and found must be false although earlier calls had
  // set it.
  EXPECT_EQ(RevealFoundWords(t, 1, SplitWords("x y"), t.work, false, false, "", codes, found),
            "x y");
  EXPECT_FALSE(found);
}

TEST(TextSetCodedLetter, RightGuessGivesTheTextsOwnLetter) {
  WordTable t;
  Fill(t, {"été ."});
  // The coded copy: é is symbol 1, t is symbol 2.
  t.work2 = t.work;
  // work2 keeps the coded text for reference while work takes the guesses.
  t.work2.rows[1].words[1] = "\x01\x02\x01";
  t.work = t.work2;
  SetCodedLetter(t, 1, 'e', '\x01');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "é☻é");
  // The text has t here, so the wrong guess is shown as typed.
  SetCodedLetter(t, 1, 'x', '\x02');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "éxé");
  // An underscore takes the guess back: symbol 1 shows again, and the x at symbol 2 is untouched.
  SetCodedLetter(t, 1, '_', '\x01');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "☺x☺");
}

TEST(TextSetCodedLetter, ACharacterOfTheTextThatIsASymbolStays) {
  WordTable t;
  Fill(t, {"Ótre ."});  // Ó (224) is a code symbol, here taken as uncoded
  t.work2 = t.work;
  t.work2.rows[1].words[1] = Cp("ÓÓ\x02\x03");  // t was coded as Ó, r and e as 2 and 3
  t.work = t.work2;
  // Both first letters look like the symbol, but the text itself has Ó in the first place, so only
  // the second may change.
  SetCodedLetter(t, 1, 'x', '\xE0');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "Óx☻♥");
  SetCodedLetter(t, 1, 't', '\xE0');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "Ót☻♥");
  SetCodedLetter(t, 1, '_', '\xE0');
  EXPECT_EQ(Cp850ToUtf8(t.work.rows[1].words[1]), "ÓÓ☻♥");
}

// Runs body inside a scene with an empty lesson and a cleared work area. It gets the platform as
// well, so it can read the screen between two calls.
template <typename F>
void RunText(F body) {
  ScriptedPlatform p{Script()};
  support::RunScene(p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    body(ctx, p);
  });
}

std::string Trimmed(const ScriptedPlatform& p, int row) {
  return support::TrimRight(p.Current().Row(row));
}

TEST(TextShowShuffledWords, SortedRowBetweenBarsAndPlacedWordsRemoved) {
  RunText([](Context& ctx, ScriptedPlatform& p) {
    Fill(ctx.text.table, {"le chat \x1f dort", "Il pleut"});
    WordRows& w = ctx.text.table.work;
    // Fill left only underscores in the working rows, so the words shown here must come from the
    // coded sentences.
    ShowShuffledWords(ctx, w, 1, "", true);
    EXPECT_EQ(Trimmed(p, 3), " ║ chat / dort / le ║");
    EXPECT_EQ(w.rows[1].wordCount, 3);  // the line-end mark is left out
    ShowShuffledWords(ctx, w, 1, "dort", false);
    EXPECT_EQ(Trimmed(p, 3), " ║ chat / le ║");
    ShowShuffledWords(ctx, w, 1, "chat", false);
    // This takes the last word of row 1, which brings up row 2.
    ShowShuffledWords(ctx, w, 1, "le", false);
    EXPECT_EQ(Trimmed(p, 3), " ║ Il / pleut ║");  // the next row once this one is done
  });
}

TEST(TextShowShuffledWords, LongRowStopsAtTheSixthLine) {
  RunText([](Context& ctx, ScriptedPlatform& p) {
    std::string s;
    // The number keeps words distinct once the letters repeat. The 60 words make 350 characters,
    // and 59 separators of three bring that to 527, more than six lines of 79 can hold (474).
    for (int i = 0; i < 60; ++i)
      s += "mot" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i) + " ";
    Fill(ctx.text.table, {s});
    ShowShuffledWords(ctx, ctx.text.table.work, 1, "", true);
    EXPECT_EQ(ctx.Scr().WindowTop(), 1);
    EXPECT_EQ(ctx.Scr().CursorRow(), 7);
    EXPECT_EQ(ctx.Scr().CursorCol(), 1);
    // The words start on row 3, so row 8 is the sixth line and row 9 must stay blank.
    EXPECT_NE(Trimmed(p, 8), "");
    EXPECT_EQ(Trimmed(p, 9), "");
    for (int r = 3; r <= 8; ++r) EXPECT_LE(Trimmed(p, r).size(), 79u) << r;
  });
}

}  // namespace
}  // namespace ombi
