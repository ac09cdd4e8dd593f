/*
 * Runs NameOrderLess over a table of name pairs, each name first turned from UTF-8 into the code
 * page.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/platform/Cp850.h"
#include "shared/text/NameOrder.h"

namespace ombi {
namespace {

TEST(TextNameOrder, CaseAndAccentsIgnoredThenTheCodes) {
  const struct {
    const char *a, *b;
    // Eric and Éric fold alike, so the codes decide: E is 69, É 144.
    bool less;
  } cases[] = {
      {"ADèLE", "BRUNO", true}, {"ZOé", "éLISE", false},    {"éLISE", "ÉRIC", true},
      {"ÉRIC", "ZOé", true},    {"Abeille", "ecole", true}, {"élan", "Éric", true},
      {"Eric", "Éric", true},   {"Éric", "Eric", false},    {"Éric", "Éric", false},
      {"L03", "L10", true},     {"Øle", "Oma", true},       {"", "A", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameOrderLess(Cp(c.a), Cp(c.b)), c.less) << c.a << " " << c.b;
}

}  // namespace
}  // namespace ombi
