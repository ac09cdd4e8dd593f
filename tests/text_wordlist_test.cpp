/*
 * Fills the dictionary of a scripted session, draws the word list and reads the words back from
 * the screen. ListOf serves the cases that fit one page and so need no key; the paging test
 * scripts the Enter that leads to the second page. Shown gives the words in reading order, which
 * is how the sort order is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/text/Dictionary.h"
#include "shared/text/WordListScreen.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// The words shown in the work area, column by column.
std::vector<std::string> Shown(const Snapshot& s) {
  std::vector<std::string> out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 19; ++r) {
      // The four columns start at 2, 22, 42 and 62, and each has rows 3 to 21. Empty cells are
      // dropped, so a word's place must be checked separately with Text.
      const std::string w = support::TrimRight(s.Text(2 + c * 20, 3 + r, 20));
      if (!w.empty()) out.push_back(w);
    }
  return out;
}

// Words of the text, then words added to the dictionary as they are.
std::vector<std::string> ListOf(const std::string& text,
                                const std::vector<std::string>& words = {}) {
  std::vector<std::string> shown;
  ScriptedPlatform p{Script()};
  support::RunScene(p, {}, [&](Context& ctx) {
    EncodeLine(ctx.text.table.dictionary, Cp(text));
    for (const auto& w : words) AddWord(ctx.text.table.dictionary, Cp(w));
    ShowWordList(ctx);
    shown = Shown(p.Current());
  });
  EXPECT_FALSE(p.ScriptUsedUp()) << text;  // one page: no wait
  return shown;
}

using V = std::vector<std::string>;

TEST(TextWordList, OneFormPerWordInFoldedOrder) {
  EXPECT_EQ(ListOf("Le le LE"), V{"le"});
  EXPECT_EQ(ListOf("Le chat"), (V{"chat", "Le"}));
  EXPECT_EQ(ListOf("LE Le"), V{"Le"});
  // The capital forms added after the text do not show beside their small forms, but ete and été
  // remain two words, since only case is merged.
  EXPECT_EQ(ListOf("école été ete", {"École", "Été"}), (V{"école", "ete", "été"}));
  EXPECT_EQ(ListOf("12 , . ! « » mot\x1f ***"), V{"mot"});
  EXPECT_EQ(ListOf("zèbre Zoé ça"), (V{"ça", "zèbre", "Zoé"}));
  EXPECT_EQ(ListOf("l' arbre d'Anne"), (V{"Anne", "arbre", "d'", "l'"}));
  EXPECT_EQ(ListOf("Noël et Éloïse chantent à l'École."),
            (V{"à", "chantent", "École", "Éloïse", "et", "l'", "Noël"}));
  EXPECT_EQ(ListOf("École école Ça ça"), (V{"ça", "école"}));
}

TEST(TextWordList, SeventySevenWordsMakeTwoPages) {
  ScriptedPlatform p{Script().Snap("page 1").Key("Enter")};
  std::vector<std::string> second;
  support::RunScene(p, {}, [&](Context& ctx) {
    std::string text;
    // The two last letters count in base 26, so the words are made in sorted order: number 76
    // gives 2 and 24, hence mcy.
    for (int i = 0; i < 77; ++i)
      text +=
          std::string{'m', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)} + " ";
    EncodeLine(ctx.text.table.dictionary, text);
    ShowWordList(ctx);
    second = Shown(p.Current());
  });
  ASSERT_EQ(p.Snapshots().size(), 1u);
  const V first = Shown(p.Snapshots()[0]);
  // A page holds 4 x 19 = 76 words, which leaves one for the next.
  ASSERT_EQ(first.size(), 76u);
  EXPECT_EQ(first[0], "maa");
  EXPECT_EQ(p.Snapshots()[0].Text(2, 3, 3), "maa");
  EXPECT_EQ(p.Snapshots()[0].Text(2, 21, 3), "mas");   // the 19th word ends column 1
  EXPECT_EQ(p.Snapshots()[0].Text(22, 3, 3), "mat");   // the 20th starts column 2
  EXPECT_EQ(p.Snapshots()[0].Text(62, 21, 3), "mcx");  // the 76th
  EXPECT_EQ(second, V{"mcy"});
}

}  // namespace
}  // namespace ombi
