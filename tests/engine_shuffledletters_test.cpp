// LETTRES MELANGEES on the headless platform: the chosen words with their
// letters shuffled, put right as they are typed, help that moves letters,
// Escape and the edge cases of what is shuffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/engine/KindRoutines.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/AnswerField.h"
#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// The line after &L is the minimum length of a chosen word. With 2, Il, va, au and lit are chosen,
// 2 + 2 + 2 + 3 = 9 letters, and the full stop is left out. Several tests below rest on that
// total.
std::vector<std::string> LitLesson() { return {"[Au lit]", "Il va au lit.", "*", "&L", "2", "&Z"}; }

// Drops only the blanks on the right. The blank of column 1 stays, so expected rows start with a
// space and the text starts at column 2.
std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

// An unchanged word is refused first, because a word left in order must fail although its letters
// match. The copies are then sorted and compared byte by byte, which suits words with one byte a
// letter; the test with accents compares whole strings instead.
bool IsShuffleOf(std::string shown, std::string word) {
  if (shown == word) return false;
  std::sort(shown.begin(), shown.end());
  std::sort(word.begin(), word.end());
  return shown == word;
}

// Two answers of two words each finish the block, and the snapshot between them shows a
// half-repaired row. Typed words may cover part of what is left, in one field.
TEST(ShuffledLetters, TypedWordsArePutRightUntilTheBlockIsWhole) {
  ScriptedPlatform p{
      Script().Snap("start").Type("Il va").Key("Enter").Snap("two").Type("au lit").Key("Enter")};
  const RoutineRun run = RunRoutine(p, LitLesson());
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);

  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(Row(start, 3), " Au lit");
  // Two-letter words have one other order; "lit" any other.
  EXPECT_EQ(start.Text(1, 4, 10), " lI av ua ");
  // The sentence starts at column 2, so Il takes 2-3, va 5-6, au 8-9, lit 11-13 and the full stop
  // 14. The columns in the checks below follow from this.
  EXPECT_TRUE(IsShuffleOf(start.Text(11, 4, 3), "lit")) << start.Text(11, 4, 3);
  EXPECT_EQ(start.Text(14, 4, 1), ".");
  EXPECT_EQ(start.Text(7, 24, 16), "MOTS DU TEXTE : ");
  // The prompt takes the 16 cells 7 to 22, so an empty field has its cursor at 23.
  EXPECT_EQ(start.cursorCol, 23);
  const uint8_t shuffled = DefaultRoleAttr(kRoleHighlight), placed = DefaultRoleAttr(kRoleBright),
                normal = DefaultRoleAttr(kRoleNormal);
  EXPECT_EQ(start.Attr(2, 4), shuffled);
  EXPECT_EQ(start.Attr(14, 4), normal);  // the full stop is too short to be chosen

  const Snapshot& two = SnapshotOf(p, "two");
  EXPECT_EQ(two.Text(1, 4, 10), " Il va ua ");
  // Column 2 is in Il, now found and shown as placed; column 8 is in au, still to be typed and
  // still highlighted.
  EXPECT_EQ(two.Attr(2, 4), placed);
  EXPECT_EQ(two.Attr(8, 4), shuffled);
  EXPECT_EQ(TrimRight(two.Text(23, 24, 20)), "");  // every typed word was found

  EXPECT_EQ(Row(p.Current(), 4), " Il va au lit.");
  EXPECT_EQ(run.counts.itemCount, 9);  // the letters of the chosen words
  // The allowance equals the letter count here, one second a letter.
  EXPECT_EQ(run.counts.timeAllowance, 9);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p.Tones().empty());
}

// "li" is the beginning of lit but no whole word, so nothing is repaired. The typed text stays in
// the field to be corrected, and the error adds nothing to the help counter.
TEST(ShuffledLetters, AWrongWordSoundsTheToneStaysInTheFieldAndEscapeAbandons) {
  ScriptedPlatform p{Script().Type("li").Key("Enter").Snap("again").Key("Esc")};
  const RoutineRun run = RunRoutine(p, LitLesson());
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& again = SnapshotOf(p, "again");
  EXPECT_EQ(again.Text(1, 4, 10), " lI av ua ");
  EXPECT_EQ(again.Text(23, 24, 3), "li ");
  ASSERT_FALSE(p.Tones().empty());
  EXPECT_EQ(p.Tones().front().hertz, 500);
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(p.Current().Text(1, 4, 10), " lI av ua ");  // left as it stood
}

TEST(ShuffledLetters, HelpMovesTheFirstMisplacedLetterAndAWordFinishedCostsItsLength) {
  ScriptedPlatform p{Script().Key("F1").Snap("helped").Type("va au lit").Key("Enter")};
  const RoutineRun run = RunRoutine(p, LitLesson());
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(SnapshotOf(p, "helped").Text(1, 4, 10), " Il av ua ");
  EXPECT_EQ(run.help, 2);  // "Il" finished by one press: its two letters
  EXPECT_TRUE(p.Tones().empty());
}

// The letters é, é and t have three distinct orders. One is the word itself, so two may be shown.
// With the minimum 3, "Un" is not chosen and the count is the 3 letters of the other word.
TEST(ShuffledLetters, AWordWithTwoLettersAlikeIsShownInAnotherOrder) {
  ScriptedPlatform p{Script().Snap("start").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {Cp("Un été."), "*", "&L", "3", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const std::string shown = SnapshotOf(p, "start").Text(5, 3, 3);
  EXPECT_TRUE(shown == "éét" || shown == "tée") << shown;
  EXPECT_EQ(run.counts.itemCount, 3);
}

// With the minimum 1 even the comma is long enough, but a token of one letter, or of one letter
// repeated, has no other order. Such tokens are shown as placed from the start, unlike the full
// stop under a minimum of 2, which keeps the normal attribute.
TEST(ShuffledLetters, PunctuationOneLetterAndSameLetterTokensStayAndShowAsPlaced) {
  ScriptedPlatform p{Script().Snap("start").Type("Oh").Key("Enter").Snap("done")};
  const RoutineRun run = RunRoutine(p, {"Oh, aa a !", "*", "&L", "1", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(Row(start, 3), " hO, aa a !");
  const uint8_t placed = DefaultRoleAttr(kRoleBright);
  EXPECT_EQ(start.Attr(2, 3), DefaultRoleAttr(kRoleHighlight));
  // The cells of the comma, of both letters of "aa", of "a" and of the exclamation mark; 5, 8 and
  // 10 are blanks.
  for (int col : {4, 6, 7, 9, 11}) EXPECT_EQ(start.Attr(col, 3), placed) << col;
  EXPECT_EQ(run.counts.itemCount, 2);  // only "Oh" was shuffled
  EXPECT_EQ(Row(p.Current(), 3), " Oh, aa a !");
}

// Il is typed once, yet both places, columns 2 and 10, are put right. The words lit and rit
// between and after them must stay shuffled.
TEST(ShuffledLetters, AFoundWordRepairsEveryPlaceWhereItStands) {
  ScriptedPlatform p{Script().Type("Il").Key("Enter").Snap("il").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {"Il lit. Il rit.", "*", "&L", "2", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& il = SnapshotOf(p, "il");
  EXPECT_EQ(il.Text(2, 3, 2), "Il");
  EXPECT_EQ(il.Text(10, 3, 2), "Il");
  EXPECT_TRUE(IsShuffleOf(il.Text(5, 3, 3), "lit"));
  EXPECT_TRUE(IsShuffleOf(il.Text(13, 3, 3), "rit"));
}

// With 0 the length chooses nothing and the listed word alone is shuffled: "Le" and "dort" stay as
// they are, and the count is the 4 letters of chat.
TEST(ShuffledLetters, PresetListsChooseTheWordsWithAMinimumOfZero) {
  ScriptedPlatform p{Script().Snap("start").Type("chat").Key("Enter")};
  const RoutineRun run = RunRoutine(p, {"Le chat dort.", "*", "&L", "0", "chat", "*", "*", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(start.Text(1, 3, 4), " Le ");
  EXPECT_TRUE(IsShuffleOf(start.Text(5, 3, 4), "chat"));
  EXPECT_EQ(start.Text(9, 3, 6), " dort.");
  EXPECT_EQ(run.counts.itemCount, 4);
}

// Under a minimum of 2 the first block has no word to choose, so it waits for Enter instead of
// asking for words. It adds nothing to the count: the 4 letters are those of "Oh" and "oh".
TEST(ShuffledLetters, ABlockWithNothingToShuffleIsShownWholeWithoutAPrompt) {
  ScriptedPlatform p{Script().Snap("wait").Key("Enter").Snap("second").Type("Oh oh").Key("Enter")};
  const RoutineRun run = RunRoutine(p, {"[Un]", "A a.", "[Deux]", "Oh oh.", "*", "&L", "2", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& wait = SnapshotOf(p, "wait");
  EXPECT_EQ(Row(wait, 4), " A a.");
  EXPECT_TRUE(wait.Contains("[ENTREE]"));
  EXPECT_TRUE(SnapshotOf(p, "second").Contains("hO ho."));
  EXPECT_EQ(run.counts.itemCount, 4);
}

// Over many seeds: every chosen word is shown as another order of its own
// letters, everything else as it is, and the right words finish the block.
TEST(ShuffledLetters, EveryShuffleIsAPermutationAndTheRightWordsAreAccepted) {
  const std::vector<std::string> words = {"Le", "petit", "chat", "dort", "au", "soleil"};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    ScriptedPlatform p{Script().Snap("start").Type("Le petit chat dort au soleil").Key("Enter")};
    // Starts as a value the test refuses, so a scene that ends before the routine returns cannot
    // pass.
    RoutineResult result = RoutineResult::Abandoned;
    support::RunScene<StudentContext>(p, {"Le petit chat dort au soleil.", "*", "&L", "2", "&Z"},
                                      [&](StudentContext& ctx) {
                                        support::PrepareRoutine(ctx, 1);
                                        // Seeded after the preparation and just before the run, so
                                        // that the shuffle depends on the seed alone and a failing
                                        // seed can be run again.
                                        ctx.rng.seed(seed);
                                        ExerciseCounts counts;
                                        result = RunShuffledLetters(ctx, counts, RunPlace::Student);
                                      });
    EXPECT_EQ(result, RoutineResult::Completed) << p.Report();
    const Snapshot& start = SnapshotOf(p, "start");
    int col = 2;
    for (const std::string& w : words) {
      EXPECT_TRUE(IsShuffleOf(start.Text(col, 3, static_cast<int>(w.size())), w)) << w;
      // One more for the blank between words. After the last word this goes one cell too far, to
      // 31, so the full stop is looked for at col - 1, which is 30.
      col += static_cast<int>(w.size()) + 1;
    }
    EXPECT_EQ(start.Text(col - 1, 3, 1), ".");
  }
}

using ShuffledLettersInOmbi = support::KindRun;

// The same help as above, seen through the stored result: one press finishes Il and costs 2
// letters of 9.
TEST_F(ShuffledLettersInOmbi, CommencerScoresTheHelpAgainstTheLettersAndTheTime) {
  Script s = Commencer();
  s.Snap("start").Wait(5000).Key("F1").Type("va au lit").Key("Enter").Snap("done");
  auto p = PlayLesson({"[Au lit]", "Il va au lit.", "*", "&L", "2", "&Z", "fin"}, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(start.Text(24, 1, 22), " 1 \xC2\xB7 LETTRES MELANGEES");
  EXPECT_EQ(start.Text(7, 24, 16), "MOTS DU TEXTE : ");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 4, 78)), "Il va au lit.");
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "L");
  EXPECT_EQ(slot.passages, 1);
  // The slot keeps a percentage, 100 * 2 / 9 = 22. The score is worked out from the counts and not
  // from this rounded value: it loses 222, where 22 percent would be 220.
  EXPECT_EQ(slot.help, 22);  // "Il" finished by help: 2 of 9 letters
  EXPECT_EQ(slot.time, 5);
  // Within the 9 seconds allowed: 1000 - 1000 * 2 / 9 - 5 / 5.
  EXPECT_EQ(slot.score, 1000 - 222 - 1);
}

}  // namespace
}  // namespace ombi
