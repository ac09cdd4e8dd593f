#include <gtest/gtest.h>

#include <string>

#include "shared/platform/Cp850.h"
#include "shared/text/LetterMasks.h"

namespace ombi {
namespace {

TEST(TextMaskLetters, LettersBecomeBlanksToFillAndEverythingElseStays) {
  const struct {
    const char* word;
    const char* masked;
  } cases[] = {
      {"chat", "____"},   {"aujourd'hui", "_______'___"},
      {"12h30", "12_30"}, {"été", "___"},    // accented vowels are letters
      {"Ça", "__"},       {"Æsøp", "____"},  // every letter of the code page
      {"yeux", "____"},                      // y is a letter too
      {"?!", "?!"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskLetters(Cp(c.word)), Cp(c.masked)) << c.word;
}

TEST(TextCanBeTyped, ControlCharactersAndTheEmptyTokenCannot) {
  EXPECT_TRUE(CanBeTyped("chat"));
  EXPECT_TRUE(CanBeTyped("***"));
  EXPECT_TRUE(CanBeTyped(Cp("été")));
  EXPECT_FALSE(CanBeTyped(""));
  EXPECT_FALSE(CanBeTyped("\r\n"));  // the line break after a title of several lines
  EXPECT_FALSE(CanBeTyped("a b"));
}

}  // namespace
}  // namespace ombi
