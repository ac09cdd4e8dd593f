// LayoutEnd foretells where the writer leaves the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "shared/text/LayoutEnd.h"
#include "shared/text/SplitText.h"
#include "shared/text/WriteWord.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// The title is written at the starting place and the text follows directly, so a title moves the
// text's first wrap.
struct EndCase {
  const char* title;
  const char* text;
  TextPlace from;
};

// Draws the same title and words with the real writer and compares cursors. LayoutEnd has to wrap
// exactly as WriteWord does, so a change to the writer's spacing or widths shows up here.
TEST(LayoutEnd, MatchesTheWriterInTheWorkWindow) {
  // The last case has no words at all: SplitSentences gives an empty row, and the end is the
  // starting place.
  const EndCase cases[] = {
      {"", "Il pleut.", {1, 1}},
      {"Le titre", "Il pleut.", {1, 1}},
      {"Deux\r\nlignes", "Le chat dort.", {5, 3}},
      {"",
       "Il dit : « oui » ! L'arbre est grand, et le vent souffle dans ses branches "
       "toute la nuit ; les enfants dorment.",
       {1, 1}},
      {"",
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbb",
       {1, 1}},  // the second word ends in column 78
      {"",
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbbb",
       {1, 1}},  // one more letter: it goes to the next line
      {"", "", {3, 2}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.text);
    WordRows rows = SplitSentences(Cp(c.text));
    TextPlace drawn;
    ScriptedPlatform p{Script()};
    support::RunScene(p, {}, [&](Context& ctx) {
      ClearWorkArea(ctx);
      ctx.Scr().GotoXY(c.from.col, c.from.row);
      ctx.Scr().Write(c.title);
      for (int r = 1; r <= rows.rowCount; ++r)
        for (int j = 1; j <= rows.rows[r].wordCount; ++j)
          WriteWord(ctx, rows.rows[r].words[j], WordOrBlank(rows.rows[r], j + 1),
                    WordOrBlank(rows.rows[r], j + 2), kSpeedInstant);
      // Read inside the scene, before the context goes away.
      drawn = {ctx.Scr().WhereX(), ctx.Scr().WhereY()};
    });
    const TextPlace end = LayoutEnd(c.title, rows, c.from);
    EXPECT_EQ(end.col, drawn.col);
    EXPECT_EQ(end.row, drawn.row);
  }
}

// The result is pure counting: 30 marks from row 1 give row 31, with no stop at the window's
// height. A caller can therefore see that a text is too long.
TEST(LayoutEnd, CountsRowsPastTheWindowsBottom) {
  WordRows rows;
  rows.rowCount = 1;
  rows.rows[1].wordCount = 30;
  // An empty word acts as a mark because wordCount includes it.
  for (int j = 1; j <= 30; ++j) rows.rows[1].words[j] = "";  // line-end marks
  const TextPlace end = LayoutEnd("", rows, {1, 1});
  EXPECT_EQ(end.row, 31);  // every mark starts a line, the first one too
  EXPECT_EQ(end.col, 1);
}

}  // namespace
}  // namespace ombi
