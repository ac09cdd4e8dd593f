#include <gtest/gtest.h>

#include <set>

#include "shared/platform/Cp850.h"
#include "shared/platform/TypedChars.h"

namespace ombi {
namespace {

// The PC shows codes 20 and 21 as the pilcrow and the section sign, which the
// code page also has as letters at 244 and 245: text back from Unicode takes
// the letters.
int Shared(int code) { return code == 20 ? 244 : code == 21 ? 245 : code; }

TEST(Cp850, AllCodesRoundTrip) {
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    const char32_t u = Cp850ToUnicode(static_cast<uint8_t>(code));
    EXPECT_EQ(UnicodeToCp850(u), Shared(code)) << code;
    if (Shared(code) == code) {
      EXPECT_TRUE(seen.insert(u).second) << code << " shares its glyph";
    }
    const std::string utf8 = Cp850CharToUtf8(static_cast<uint8_t>(code));
    if (code > 0) {
      EXPECT_EQ(Cp(utf8), std::string(1, static_cast<char>(Shared(code)))) << code;
    }
  }
  EXPECT_EQ(seen.size(), 254u);
  EXPECT_EQ(Cp850ToUnicode(20), Cp850ToUnicode(244));
  EXPECT_EQ(Cp850ToUnicode(21), Cp850ToUnicode(245));
  EXPECT_EQ(Cp850CharToUtf8(0), " ");  // the empty cell shows as a blank
}

TEST(Cp850, KnownCodes) {
  struct Case {
    int code;
    const char* utf8;
  };
  const Case cases[] = {
      {1, "☺"},   {3, "♥"},   {6, "♠"},   {16, "►"},  {20, "¶"},  {24, "↑"},  {127, "⌂"},
      {130, "é"}, {133, "à"}, {135, "ç"}, {138, "è"}, {136, "ê"}, {144, "É"}, {156, "£"},
      {174, "«"}, {175, "»"}, {176, "░"}, {186, "║"}, {187, "╗"}, {196, "─"}, {201, "╔"},
      {205, "═"}, {219, "█"}, {225, "ß"}, {230, "µ"}, {248, "°"}, {253, "²"}, {255, "\u00a0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp850CharToUtf8(static_cast<uint8_t>(c.code)), c.utf8);
}

TEST(Cp850, Strings) {
  EXPECT_EQ(Cp("Mémoire"), "M\x82moire");
  EXPECT_EQ(Cp850ToUtf8("M\x82moire \xc9\xcd\xbb"), "Mémoire ╔═╗");
  EXPECT_EQ(Cp("a€b"), "a?b");  // the euro sign is not in the code page
  EXPECT_EQ(Cp("tab\tcr\r\n"), "tab\tcr\r\n");
}

TEST(Cp850, TypedCharacters) {
  EXPECT_EQ(TypedCharToCp850(U'é'), 130);
  EXPECT_EQ(TypedCharToCp850(U'\u2019'), '\'');
  EXPECT_EQ(TypedCharToCp850(U'\u201E'), '"');
  EXPECT_EQ(TypedCharToCp850(U'\u00A0'), ' ');
  EXPECT_EQ(TypedCharToCp850(U'€'), -1);
  EXPECT_EQ(TypedCharToCp850(U'☺'), -1);  // a glyph of the low codes is not typed
}

TEST(Cp850, WellFormedUtf8) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("chat"));
  EXPECT_TRUE(IsValidUtf8("élève ☺ €"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));  // beyond the first plane
  EXPECT_FALSE(IsValidUtf8("\x82l\x8Ave"));      // code page 850
  EXPECT_FALSE(IsValidUtf8("\xC3"));             // cut short
  EXPECT_FALSE(IsValidUtf8("\xC3\x28"));         // no continuation byte
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));         // overlong
  EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

}  // namespace
}  // namespace ombi
