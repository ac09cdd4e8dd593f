// Text going on below earlier text in the work window without scrolling it.
#include <gtest/gtest.h>

#include <string>

#include "shared/Context.h"
#include "shared/engine/WorkAreaRoom.h"
#include "shared/screen/Windows.h"
#include "shared/text/Dictionary.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RunScene;
using support::TrimRight;

// Both counts are raised before their slot is written, so sentences and codes are stored from 1
// and slot 0 stays unused.
TextBlock OneSentence(Dictionary& d, const std::string& s) {
  TextBlock b;
  CodedSentence& cs = b.sentences[++b.sentenceCount];
  for (WordCode c : EncodeLine(d, s)) cs.codes[++cs.wordCount] = c;
  return b;
}

// Window row 1 is screen row 3, which is why "haut" is looked for there. On window row 19, the
// last, EndRow returns false and leaves the cursor where it was.
TEST(WorkAreaRoom, EndRowGoesToTheNextRowButNotPastTheLast) {
  ScriptedPlatform p{Script()};
  RunScene(p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    TextScreen& s = ctx.Scr();
    s.GotoXY(5, 3);
    EXPECT_TRUE(EndRow(ctx));
    EXPECT_EQ(s.WhereX(), 1);
    EXPECT_EQ(s.WhereY(), 4);
    EXPECT_TRUE(EndRow(ctx));  // already at the start of a row
    EXPECT_EQ(s.WhereY(), 4);
    s.GotoXY(1, 1);
    s.Write("haut");
    s.GotoXY(10, 19);
    EXPECT_FALSE(EndRow(ctx));
    EXPECT_EQ(s.WhereX(), 10);
    EXPECT_EQ(s.WhereY(), 19);
  });
  EXPECT_EQ(TrimRight(p.Current().Row(3)), " haut");  // nothing scrolled
}

TEST(WorkAreaRoom, ATitleWithoutRoomForItsFirstSentenceGoesToTheTop) {
  ScriptedPlatform p{Script()};
  RunScene(p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    TextScreen& s = ctx.Scr();
    Dictionary& d = ctx.text.table.dictionary;
    const TextBlock shortOne = OneSentence(d, "Il pleut.");
    // Four words of 20 letters, three spaces and the full stop make 84 characters, too long to end
    // on row 19 behind the title.
    const TextBlock longOne =
        OneSentence(d, std::string(60, 'a').substr(0, 20) + " " + std::string(20, 'b') + " " +
                           std::string(20, 'c') + " " + std::string(20, 'd') + ".");
    s.GotoXY(1, 1);
    s.Write("avant");
    s.GotoXY(1, 19);
    FieldPlace at = WriteTitleWithRoom(ctx, "Titre ", shortOne);
    EXPECT_EQ(at.row, 19);  // "Titre Il pleut." fits on the last row
    EXPECT_EQ(s.WhereX(), 7);
    s.GotoXY(1, 19);
    at = WriteTitleWithRoom(ctx, "Titre ", longOne);
    EXPECT_EQ(at.col, 1);
    EXPECT_EQ(at.row, 1);
    EXPECT_EQ(s.WhereX(), 7);
    EXPECT_EQ(s.WhereY(), 1);
  });
  const Snapshot now = p.Current();
  EXPECT_EQ(TrimRight(now.Row(3)), " Titre");
  // The earlier title stood on window row 19, screen row 21. Its absence shows the area was
  // cleared; row 3 alone can't tell, since "Titre" covers all five letters of "avant".
  EXPECT_EQ(TrimRight(now.Row(21)), "");
}

}  // namespace
}  // namespace ombi
