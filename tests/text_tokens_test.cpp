/*
 * Checks NextToken, which takes one token off the front of the string it is given, CutFirstWord,
 * which cuts a word and leaves the rest of the line, and the character class sets behind such
 * rules. Case texts are written in UTF-8 and turned by Cp into code page 850, where a character is
 * one byte; results go back through Cp850ToUtf8 before they are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Tokens.h"

namespace ombi {
namespace {

std::vector<std::string> Tokens(std::string text) {
  std::vector<std::string> out;
  // NextToken shortens the text, so the loop ends once nothing is left. A text of blanks alone
  // gives one empty token and an empty text; that token is dropped, hence {} for "   ".
  while (!text.empty()) {
    std::string t = NextToken(text);
    if (!t.empty()) out.push_back(Cp850ToUtf8(t));
  }
  return out;
}

using V = std::vector<std::string>;

TEST(TextTokens, ElisionsAndMarks) {
  struct Case {
    const char* text;
    V tokens;
  } cases[] = {
      {"l'école", {"l'", "école"}},
      {"L'école", {"L'", "école"}},
      {"j'ai", {"j'", "ai"}},
      {"c'est", {"c'", "est"}},
      {"y'a", {"y'a"}},
      {"qu'elle", {"qu'", "elle"}},
      {"Qu'il", {"Qu'", "il"}},
      {"QU'IL", {"QU'IL"}},
      {"lorsqu'il", {"lorsqu'il"}},
      {"quelqu'un", {"quelqu'", "un"}},
      {"quoiqu'il", {"quoiqu'", "il"}},
      {"jusqu'à", {"jusqu'à"}},
      {"aujourd'hui", {"aujourd'hui"}},
      {"don't", {"don't"}},
      {"peut-être", {"peut", "-", "être"}},
      {"Non !", {"Non", "!"}},
      {"«Oui»", {"«", "Oui", "»"}},
      {"Quoi ?!", {"Quoi", "?!"}},
      {"(oui)", {"(", "oui", ")"}},
      {"3,5", {"3", ",", "5"}},
      {"12%", {"12%"}},
      {"Il dit...", {"Il", "dit", "..."}},
      {"fin.»", {"fin", ".", "»"}},
      {"\"oui\"", {"\"", "oui", "\""}},
      {"a * b", {"a", "*", "b"}},
      {"mot\x1f", {"mot", "▼"}},  // the line-end mark (31) as the PC shows it
      {"   ", {}},
      // The no-break space is a blank.
      {"«\u00A0Bonjour\u00A0!\u00A0»", {"«", "Bonjour", "!", "»"}},
      {"\u00A0\u00A0", {}},
      {"a\u00A0*\u00A0b", {"a", "*", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(Cp(c.text)), c.tokens) << c.text;
}

TEST(TextTokens, LongWordIsCutAndItsRestDropped) {
  std::string text = "anticonstitutionnellement oui";
  // The word has 25 letters and a token holds 20. The last five, "ement", are gone from the text
  // as well, so the next call starts at " oui".
  EXPECT_EQ(NextToken(text), "anticonstitutionnell");
  EXPECT_EQ(text, " oui");
  EXPECT_EQ(NextToken(text), "oui");
  EXPECT_EQ(text, "");
  std::string blank = "   ";
  EXPECT_EQ(NextToken(blank), "");
  EXPECT_EQ(blank, "");
}

TEST(TextTokens, CutFirstWord) {
  struct Case {
    const char* line;
    bool hyphen;
    const char* word;
    const char* rest;
  } cases[] = {
      {"  chat  chien ", true, "chat", "chien"},
      {"peut-être oui", true, "peut", "être oui"},
      {"peut-être oui", false, "peut-être", "oui"},
      {"oui,non", true, "oui", "non"},
      {"seul", true, "seul", ""},
      {"", true, "", ""},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, because CutFirstWord changes the line. The word must be checked
    // first and the rest after it: with hyphen true, "peut-être oui" gives "peut" and leaves "être
    // oui", the hyphen belonging to neither.
    std::string line = Cp(c.line);
    EXPECT_EQ(Cp850ToUtf8(CutFirstWord(line, c.hyphen)), c.word) << c.line;
    EXPECT_EQ(Cp850ToUtf8(line), c.rest) << c.line;
  }
}

TEST(TextCharClasses, SizesAndMembership) {
  EXPECT_EQ(Punctuation.Size(), 14);
  EXPECT_EQ(Vowels.Size(), 30);
  EXPECT_EQ(Consonants.Size(), 43);
  EXPECT_EQ(NonLetters.Size(), 148);
  EXPECT_EQ(Breaks.Size(), 15);
  EXPECT_TRUE(WordChars.Has('\''));
  EXPECT_FALSE(Punctuation.Has('\''));
  EXPECT_TRUE(JoinsPrevious.Has('-') && JoinsNext.Has('-'));
  EXPECT_FALSE(Consonants.Has('Y') || Vowels.Has('y'));
  EXPECT_TRUE(NonLetters.Has(Cp("É")[0]) && NonLetters.Has(Cp("ë")[0]) && NonLetters.Has('7'));
  EXPECT_FALSE(NonLetters.Has(' ') || NonLetters.Has(Cp("é")[0]));
  EXPECT_TRUE(LowerLetters.Has(Cp("ñ")[0]) && LowerLetters.Has(Cp("ß")[0]));
  EXPECT_FALSE(LowerLetters.Has(Cp("ë")[0]) || LowerLetters.Has('A'));
}

}  // namespace
}  // namespace ombi
