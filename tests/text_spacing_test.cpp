/*
 * Checks the typographic rules and the comparison of typed text with a coded block. SpacingAfter
 * decides on the blank after a word and WordWidth on the columns a word needs with its attached
 * marks. CheckTypedText goes through the typed text against the block, tolerates different spacing
 * around words and marks, and rewrites the string it is given: it puts in the block's own
 * quotation marks and, on a mismatch, an error mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/Dictionary.h"
#include "shared/text/Spacing.h"
#include "shared/text/SplitText.h"
#include "shared/text/TextStrings.h"

namespace ombi {
namespace {

// The strings go through Cp before encoding, so an accented letter is one byte, as in the typed
// text they are compared with.
TextBlock Block(Dictionary& d, std::vector<std::string> sentences) {
  TextBlock b;
  for (const auto& s : sentences) {
    CodedSentence& cs = b.sentences[++b.sentenceCount];
    for (WordCode c : EncodeLine(d, Cp(s))) cs.codes[++cs.wordCount] = c;
  }
  return b;
}

TEST(TextSpacing, SpacingAfter) {
  // col is where the cursor stands after the word. Column 1 means the line has just wrapped, so no
  // blank is due; 99 merely stands for some other column. "y'" gets its blank because it is not
  // among the elided forms.
  struct Case {
    const char* w;
    const char* n;
    int col;
    const char* want;
  } cases[] = {
      {"dit", ":", 99, " "},     {"dit", "!", 99, " "}, {"oui", "»", 99, ""},
      {"oui", ",", 99, ""},      {"peut", "-", 99, ""}, {"-", "être", 99, ""},
      {"«", "oui", 99, ""},      {"(", "oui", 99, ""},  {"l'", "arbre", 99, ""},
      {"L'", "arbre", 99, ""},   {"qu'", "il", 99, ""}, {"Qu'", "il", 99, ""},
      {"quelqu'", "un", 99, ""}, {"y'", "a", 99, " "},  {"chat", "dort", 1, ""},
      {"chat", "dort", 5, " "},  {"chat", "", 99, " "}, {"", "chat", 99, " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpacingAfter(Cp(c.w), Cp(c.n), c.col), c.want) << c.w << "|" << c.n;
}

TEST(TextSpacing, WordWidthKeepsMarksWithTheirWord) {
  // A line has 78 columns, so a width of 79 never fits and an empty word starts a new line.
  EXPECT_EQ(WordWidth("", "x", " "), 79);
  EXPECT_EQ(WordWidth("oui", " ", " "), 3);
  EXPECT_EQ(WordWidth("oui", "!", " "), 5);          // "oui !"
  EXPECT_EQ(WordWidth("oui", Cp("»"), "!"), 6);      // "oui» !"
  EXPECT_EQ(WordWidth("l'", "arbre", "."), 8);       // "l'arbre."
  EXPECT_EQ(WordWidth(Cp("«"), "oui", " "), 2);      // the opening mark counts twice
  EXPECT_EQ(WordWidth("peut", "-", Cp("être")), 6);  // the hyphen joins both ways and counts twice
}

// A line-end mark adds no second blank between "arbre" and "est". In the typed row, extra and
// missing blanks both vanish, since the text is rebuilt from its words.
TEST(TextStrings, RowsAndBlocksWrittenBackWithTypography) {
  Dictionary d;
  const TextBlock b = Block(d, {"Il dit : « oui » !", "l' arbre \x1f est là."});
  EXPECT_EQ(Cp850ToUtf8(BlockToText(b, d)), "Il dit : «oui» ! l'arbre est là. ");
  const WordRows r = SplitSentences(Cp("Il  dit:«oui»!  l'arbre"));
  EXPECT_EQ(Cp850ToUtf8(RowsToText(r)), "Il dit : «oui» ! l'arbre ");
  // Even empty input gives one row, but without words it adds no text.
  EXPECT_EQ(RowsToText(SplitSentences("")), "");
}

// In "le chien" the letters c and h agree and i does not, so the mark goes before the i. A text
// that stops early gets the mark at its end, and "lechat" gets it where the blank is missing.
TEST(TextCheckTypedText, MarksTheFirstDifference) {
  Dictionary d;
  const TextBlock b = Block(d, {"le chat"});
  struct Case {
    const char* typed;
    bool ok;
    const char* after;
  } cases[] = {
      {"le  chat", true, "le  chat"},     {" le chat ", true, " le chat "},
      {"le chien", false, "le ch█ien"},   {"le", false, "le█"},
      {"le cha", false, "le cha█"},       {"le chat noir", false, "le chat █noir"},
      {"  la chat", false, "  l█a chat"}, {"lechat", false, "le█chat"},
  };
  for (const auto& c : cases) {
    // A fresh copy is needed because the check changes its argument.
    std::string typed = Cp(c.typed);
    EXPECT_EQ(CheckTypedText(typed, b, d), c.ok) << c.typed;
    EXPECT_EQ(Cp850ToUtf8(typed), c.after) << c.typed;
  }
}

TEST(TextCheckTypedText, LineEndMarksAndPunctuationSpacing) {
  Dictionary d;
  const TextBlock b = Block(d, {"Il pleut . \x1f", "Oui !"});
  // The line-end mark is not typed, and "Oui!" passes without the blank that the French rules put
  // before the exclamation mark.
  std::string typed = "Il pleut.   Oui!";
  EXPECT_TRUE(CheckTypedText(typed, b, d));
  std::string wrong = "Il pleut, Oui!";
  EXPECT_FALSE(CheckTypedText(wrong, b, d));
  EXPECT_EQ(wrong, "Il pleut" + std::string(1, kErrorMark) + ", Oui!");
}

// Typed quotation marks are matched by position with those of the block and replaced before the
// comparison. The replacement stays in the string even when the text turns out wrong later, as the
// fourth case shows.
TEST(TextCheckTypedText, QuotationMarksTypedOtherwiseAreTheBlocksOwn) {
  Dictionary d;
  const TextBlock angled = Block(d, {"Il dit : « oui » !"});
  const TextBlock straight = Block(d, {"Il dit : \" oui \" !"});
  struct Case {
    const TextBlock* block;
    const char* typed;
    bool ok;
    const char* after;
  } cases[] = {
      {&angled, "Il dit : \"oui\" !", true, "Il dit : «oui» !"},
      {&straight, "Il dit : «oui» !", true, "Il dit : \"oui\" !"},
      {&angled, "Il dit : «oui» !", true, "Il dit : «oui» !"},
      // Marks beyond the block's own stay as typed, and are wrong.
      {&angled, "Il dit : \"oui\" \"non\"", false, "Il dit : «oui» █\"non\""},
      {&straight, "Il dit : oui", false, "Il dit : █oui"},
  };
  for (const auto& c : cases) {
    std::string typed = Cp(c.typed);
    EXPECT_EQ(CheckTypedText(typed, *c.block, d), c.ok) << c.typed;
    EXPECT_EQ(Cp850ToUtf8(typed), c.after) << c.typed;
  }
}

}  // namespace
}  // namespace ombi
