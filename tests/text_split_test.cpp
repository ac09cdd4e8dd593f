/*
 * Checks how text is cut into rows of sentence words and into plain word lists, with the size
 * limits of each, then how such rows compare with a coded block, and last the folding, case
 * changes and lookups behind them. Accented input goes through Cp, and Row turns words back into
 * UTF-8, so expected lists stay readable. Rows, words and found positions count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/Dictionary.h"
#include "shared/text/SplitText.h"
#include "shared/text/WordLookups.h"

namespace ombi {
namespace {

std::vector<std::string> Row(const WordList& l) {
  std::vector<std::string> v;
  for (int j = 1; j <= l.wordCount; ++j) v.push_back(Cp850ToUtf8(l.words[j]));
  return v;
}

using V = std::vector<std::string>;

// A block of one sentence per string, as the text builder makes it.
TextBlock Block(Dictionary& d, std::vector<std::string> sentences) {
  TextBlock b;
  for (const auto& s : sentences) {
    // The counts are raised before use, so entry 0 of both arrays stays unused, as the readers
    // expect.
    CodedSentence& cs = b.sentences[++b.sentenceCount];
    for (WordCode c : EncodeLine(d, s)) cs.codes[++cs.wordCount] = c;
  }
  return b;
}

TEST(TextSplitSentences, RowsEndAfterSentenceMarks) {
  const WordRows r = SplitSentences(Cp("  Oui. Non ! Peut-être  "));
  ASSERT_EQ(r.rowCount, 3);
  EXPECT_EQ(Row(r.rows[1]), (V{"Oui", "."}));
  EXPECT_EQ(Row(r.rows[2]), (V{"Non", "!"}));
  EXPECT_EQ(Row(r.rows[3]), (V{"Peut", "-", "être"}));
  const WordRows empty = SplitSentences("   ");
  EXPECT_EQ(empty.rowCount, 1);
  EXPECT_EQ(empty.rows[1].wordCount, 0);
}

TEST(TextSplitSentences, LimitsOfRowsAndWords) {
  std::string text;
  for (int i = 1; i <= 25; ++i) text += "s" + std::to_string(i) + ". ";
  // Nineteen rows take one sentence each, two words with the full stop. Row 20 then holds s20 to
  // s25: 6 x 2 = 12 words.
  const WordRows r = SplitSentences(text);
  ASSERT_EQ(r.rowCount, 20);
  EXPECT_EQ(Row(r.rows[20]).size(), 12u);  // the twentieth row takes the rest
  EXPECT_EQ(r.rows[20].words[12], ".");
  std::string longText;
  for (int i = 1; i <= 105; ++i) longText += "w" + std::to_string(i) + " ";
  const WordRows l = SplitSentences(longText);
  EXPECT_EQ(l.rows[1].wordCount, 100);
  EXPECT_EQ(l.rows[1].words[99], "w99");
  EXPECT_EQ(l.rows[1].words[100], "w105");  // later words replace the hundredth
}

TEST(TextSplitWords, ApostrophesStayHyphensSeparate) {
  // Blanks on either side of an apostrophe are closed up, while marks and hyphens only separate
  // and are not kept.
  EXPECT_EQ(Row(SplitWords(Cp("l' arbre, peut-être (oui) l 'eau"))),
            (V{"l'arbre", "peut", "être", "oui", "l'eau"}));
  EXPECT_EQ(SplitWords("  ... ").wordCount, 0);
  std::string many;
  for (int i = 0; i < 110; ++i) many += "m ";
  EXPECT_EQ(SplitWords(many).wordCount, 102);
}

TEST(TextSplitWords, ATypedNoBreakSpaceSeparatesWords) {
  EXPECT_EQ(Row(SplitWords(Cp("le\u00A0chat\u00A0 noir\u00A0!"))), (V{"le", "chat", "noir"}));
}

TEST(TextListAllWords, KeepsTheFirst99) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "a" + std::to_string(i) + ". ";
  // Each sentence gives two words, so the odd places hold the numbered ones: place 99 is a50,
  // since 2 x 50 - 1 = 99.
  const WordList l = ListAllWords(SplitSentences(text));
  EXPECT_EQ(l.wordCount, 99);
  EXPECT_EQ(l.words[99], "a50");
}

TEST(TextSameText, SkipsOneLineEndMarkAndCountsWords) {
  Dictionary d;
  const TextBlock b = Block(d, {"le \x1f chat"});
  EXPECT_TRUE(SameText(SplitSentences("le chat"), b, d));
  EXPECT_FALSE(SameText(SplitSentences("le chat noir"), b, d));
  EXPECT_FALSE(SameText(SplitSentences("le"), b, d));
  EXPECT_FALSE(SameText(SplitSentences("le chien"), b, d));
  const TextBlock two = Block(d, {"Oui .", "Non !"});
  EXPECT_TRUE(SameText(SplitSentences("Oui. Non!"), two, d));
  EXPECT_FALSE(SameText(SplitSentences("Oui."), two, d));
}

TEST(TextCaseKeys, FoldAndCaseChanges) {
  EXPECT_EQ(FoldKey(Cp("çà et là, Ävé ßñ û")), "CA ET LA, AVE SN U");
  EXPECT_EQ(FoldKey(Cp("École ë Ç Øl")), "ECOLE E C OL");
  EXPECT_EQ(LowerWord(Cp("ÉCOLE ÇÀ")), Cp("école çà"));
  EXPECT_EQ(LowerFirst(Cp("Été")), Cp("été"));
  // Only the plain letters change here: é keeps its small form, unlike in LowerWord, which handles
  // accented capitals.
  EXPECT_EQ(UpperWord(Cp("été ok")), Cp("éTé OK"));
  EXPECT_EQ(LowerWord("LeCHAT"), "lechat");
  EXPECT_EQ(LowerTail("LE"), "Le");
  EXPECT_EQ(LowerTail("L"), "L");
  EXPECT_EQ(LowerFirst("LE"), "lE");
  // The result stops at 20 characters, so u to z are lost.
  EXPECT_EQ(UpperWord("abcdefghijklmnopqrstuvwxyz"), "ABCDEFGHIJKLMNOPQRST");
}

TEST(TextLookups, PairsListsAndUnusedNumbers) {
  const std::vector<WordPair> pairs{{"chat", "cat"}, {"chien", "dog"}, {"cat", "x"}};
  int index = 0;
  // The third argument picks the side of the pair searched: cat is the second word of pair 1 but
  // the first word of pair 3.
  EXPECT_TRUE(FindPairWord(pairs, "cat", 2, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(FindPairWord(pairs, "cat", 1, index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(FindPairWord(pairs, "Chat", 1, index));

  const std::vector<std::vector<std::string>> lists{{"un", "deux"}, {}, {"trois"}};
  int pos = 0;
  EXPECT_TRUE(FindInWordList(lists, "deux", 2, pos));  // empty list 2 falls back on list 1
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(IsInWordList(lists, "un", 3));
  EXPECT_TRUE(IsInWordList(lists, "trois", 3));

  const std::vector<int> excl{2, 3, 9};
  // Only the first two exclusions, 2 and 3, count here: the free numbers run 1, 4, 5.
  for (auto [n, want] : {std::pair{1, 1}, {2, 4}, {3, 5}}) {
    int m = n;
    NthUnused(m, excl, 2);
    EXPECT_EQ(m, want) << n;
  }
  // With 9 excluded as well, the free numbers are 1, 4, 5, 6, 7, 8, 10, so the seventh is 10.
  int m = 7;
  NthUnused(m, excl, 3);
  EXPECT_EQ(m, 10);
}

}  // namespace
}  // namespace ombi
