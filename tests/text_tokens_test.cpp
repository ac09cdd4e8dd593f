#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/text/CaseKeys.h"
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

// Every code of the page, sixteen to a row: its letter class (v vowel, c
// consonant, y Y; upper case for a capital, lower case for a small letter,
// "." for no letter) and the letter FoldKey gives it ("." when it stays).
constexpr const char* kClassRows[16] = {
    "................", "................", "................", "................",
    ".VCCCVCCCVCCCCCV", "CCCCCVCCCYC.....", ".vcccvcccvcccccv", "cccccvcccyc.....",
    "CvvvvvvcvvvvvvVV",  // Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "VvVvvvvvyVVv.V..",  // É æ Æ ô ö ò û ù ÿ Ö Ü ø £ Ø × ƒ
    "vvvvcC..........",  // á í ó ú ñ Ñ ª º ¿ ® ¬ ½ ¼ ¡ « »
    ".....VVV........",  // boxes, Á Â À, © boxes ¢ ¥ box
    "......vV........",  // boxes, ã Ã, boxes ¤
    "cCVVVvVVV.....V.",  // ð Ð Ê Ë È ı Í Î Ï boxes ¦ Ì ▀
    "VcVVvV.cCVVVyY..",  // Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý ¯ ´
    "................",
};
constexpr const char* kFoldRows[16] = {
    "................", "................", "................", "................",
    ".ABCDEFGHIJKLMNO", "PQRSTUVWXYZ.....", ".ABCDEFGHIJKLMNO", "PQRSTUVWXYZ.....",
    "CUEAAAACEEEIIIAA", "EAAOOOUUYOUO.O..", "AIOUNN..........", ".....AAA........",
    "......AA........", "DDEEEIIII.....I.", "OSOOOO.TTUUUYY..", "................",
};

TEST(TextCharClasses, EveryCodeOfThePage) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const char kind = kClassRows[code / 16][code % 16], fold = kFoldRows[code / 16][code % 16];
    const char lower = static_cast<char>(kind | 0x20);
    EXPECT_EQ(Vowels.Has(c), lower == 'v') << code;
    EXPECT_EQ(Consonants.Has(c), lower == 'c') << code;
    EXPECT_EQ(YLetters.Has(c), lower == 'y') << code;
    EXPECT_EQ(LowerLetters.Has(c), kind == lower && kind != '.') << code;
    EXPECT_EQ(NonLetters.Has(c), code >= 33 && kind == '.') << code;
    EXPECT_TRUE(kind == '.' || WordChars.Has(c)) << code;
    EXPECT_EQ(FoldKey(std::string(1, c)), std::string(1, fold == '.' ? c : fold)) << code;
  }
}

TEST(TextCharClasses, MarksAndWordCharacters) {
  EXPECT_EQ(Punctuation.Size(), 14);
  EXPECT_EQ(Breaks.Size(), 15);
  EXPECT_TRUE(WordChars.Has('\''));
  EXPECT_FALSE(Punctuation.Has('\''));
  EXPECT_TRUE(JoinsPrevious.Has('-') && JoinsNext.Has('-'));
  EXPECT_TRUE(NonLetters.Has('7') && WordChars.Has('7') && WordChars.Has(Cp("£")[0]));
  EXPECT_FALSE(NonLetters.Has(' '));
}

}  // namespace
}  // namespace ombi
