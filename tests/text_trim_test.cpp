/*
 * Checks that trimming takes blanks off both ends but keeps inner blanks and tabs, both in a
 * returned value and in a string changed in place.
 */
#include <gtest/gtest.h>

#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

TEST(TextTrimBlanks, RemovesOnlyOuterBlanks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},   {"   ", ""},          {"  le chat  ", "le chat"},
      {"a", "a"}, {" \ta\t ", "\ta\t"}, {"le  chat", "le  chat"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.in), c.out) << "[" << c.in << "]";
  std::string s = "  x y ";
  TrimBlanksInPlace(s);
  EXPECT_EQ(s, "x y");
}

}  // namespace
}  // namespace ombi
