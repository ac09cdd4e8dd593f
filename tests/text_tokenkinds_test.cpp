#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/text/Tokens.h"

namespace ombi {
namespace {

// Every token of a text, as the tokenizer gives them from the front.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    const std::string_view t = TokenAt(text, pos);
    if (!t.empty()) out.emplace_back(t);
  }
  return out;
}

using V = std::vector<std::string>;

// Where one kind of character meets another, each rule of the tokenizer ends its token.
TEST(TextTokenKinds, TokensEndWhereTheCharacterKindChanges) {
  struct Case {
    const char* text;
    V tokens;
  } cases[] = {
      {"'abc", {"'abc"}},                  // an apostrophe starts a word like a letter
      {"a'b'c", {"a'b'c"}},                // no elision: the apostrophes stay inside
      {"l'a'b", {"l'", "a'b"}},            // after the elision the rest is a new word
      {"£5$ 10#", {"£5$", "10#"}},         // digits and the money signs are word characters
      {"*-*", {"*", "-", "*"}},            // a symbol run stops at a mark and back
      {"?!» «(", {"?!", "»", "«", "("}},   // marks of their own end a run of marks
      {"...(x", {"...", "(", "x"}},        //
      {"\"\"", {"\"", "\""}},              // the double quote is one token each time
      {"x\ty", {"x", "\t", "y"}},          // a tab is a symbol, not a blank
      {"\x1f\x1fx", {"\x1f\x1f", "x"}},    // two line-end marks make one symbol run
      {"ÉCOLE Noël", {"ÉCOLE", "Noël"}},   // accented letters, capital or small
      {"mot,«x", {"mot", ",", "«", "x"}},  //
  };
  for (const auto& c : cases) {
    V want;
    for (const auto& t : c.tokens) want.push_back(Cp(t));
    EXPECT_EQ(Tokens(Cp(c.text)), want) << c.text;
  }
}

TEST(TextTokenKinds, PositionMovesPastTheTokenAndItsLeadingBlanks) {
  const std::string text = "  le   chat ";
  size_t pos = 0;
  EXPECT_EQ(TokenAt(text, pos), "le");
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(TokenAt(text, pos), "chat");
  EXPECT_EQ(pos, 11u);
  EXPECT_EQ(TokenAt(text, pos), "");
  EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace ombi
