// MOTS MELANGES on the headless platform: the sentence's words listed in
// alphabetical order, given back in the text's order by typing or clicking,
// help, Escape and the edge cases of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/KindRun.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::Keyboard;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// Drives the routine chosen by &F with scripted keys and clicks, then compares named screen
// snapshots, tones, the result and the counts with what a pupil should get. The list box stands on
// row 3, the text grows from row 10 and the answer field is on row 24, so a word that is accepted
// must leave the box and appear in the text. Several tests share kCat, a title followed by two
// sentences on one line. The last test plays a lesson through to the stored result slot instead of
// calling the routine alone.
const std::vector<std::string> kCat = {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&F", "&Z"};

// Trailing blanks are cut, so an expected "" means that the row holds nothing but blanks.
std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

// Three answers cover two sentences: the first leaves its sentence unfinished, the second ends it
// and brings up the next list. No key follows the last answer, since the finished last block
// returns without waiting.
TEST(ShuffledWords, TheWordsGivenInOrderRebuildTheTextSentenceBySentence) {
  auto p = Keyboard(Script()
                        .Snap("start")
                        .Type("Le chat")
                        .Key("Enter")
                        .Snap("two")
                        .Type("dort.")
                        .Key("Enter")
                        .Snap("second")
                        .Type("Il dort bien.")
                        .Key("Enter"));
  const RoutineRun run = RunRoutine(*p, kCat);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);

  const Snapshot& start = SnapshotOf(*p, "start");
  // The order ignores case: by plain character codes "Le" would come before "chat". The full stop
  // is a word of its own and sorts first.
  EXPECT_EQ(Row(start, 3), " \xE2\x95\x91 . / chat / dort / Le \xE2\x95\x91");
  // A rule of 78 strokes from column 2 parts the list from the text. Each stroke takes three bytes
  // in UTF-8, so the row is compared as a string and not by byte count.
  EXPECT_EQ(
      Row(start, 9), " " + [] {
        std::string s;
        for (int i = 0; i < 78; ++i) s += "\xE2\x94\x80";
        return s;
      }());
  EXPECT_EQ(Row(start, 10), " Le chat");
  EXPECT_EQ(Row(start, 11), "");
  EXPECT_EQ(start.Text(7, 24, 20), "MOTS DANS L'ORDRE : ");
  // The prompt starts at column 7 and is 20 characters long, so the field begins at 7 + 20 = 27;
  // the other tests read typed text from that column.
  EXPECT_EQ(start.cursorCol, 27);

  const Snapshot& two = SnapshotOf(*p, "two");
  // "Le" and "chat" are gone and the box closes up around what is left, so a word's column changes
  // as words are placed.
  EXPECT_EQ(Row(two, 3), " \xE2\x95\x91 . / dort \xE2\x95\x91");
  // The title's line-end mark starts the text on a line of its own.
  EXPECT_EQ(Row(two, 11), " Le chat");
  EXPECT_EQ(TrimRight(two.Text(27, 24, 20)), "");

  // The first sentence done, the second one's words are listed.
  EXPECT_EQ(Row(SnapshotOf(*p, "second"), 3), " \xE2\x95\x91 . / bien / dort / Il \xE2\x95\x91");
  EXPECT_EQ(Row(p->Current(), 11), " Le chat dort. Il dort bien.");
  // Eight words; two seconds a character: 2 x (1 + 4 + 4 + 2 + 1 + 4 + 4 + 2).
  EXPECT_EQ(run.counts.itemCount, 8);
  EXPECT_EQ(run.counts.timeAllowance, 44);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p->Tones().empty());
}

// "chat" belongs to the sentence but is not the next word, which is "Le". Nothing is placed, the
// list stays whole, and the wrong answer costs no help.
TEST(ShuffledWords, AWrongFirstWordSoundsTheToneAndStaysInTheField) {
  auto p = Keyboard(Script().Type("chat").Key("Enter").Snap("again").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kCat);
  ASSERT_TRUE(run.returned) << p->Report();
  const Snapshot& again = SnapshotOf(*p, "again");
  EXPECT_EQ(again.Text(27, 24, 5), "chat ");
  EXPECT_EQ(Row(again, 3), " \xE2\x95\x91 . / chat / dort / Le \xE2\x95\x91");
  EXPECT_EQ(Row(again, 11), "");
  ASSERT_FALSE(p->Tones().empty());
  EXPECT_EQ(p->Tones().front().hertz, 500);
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.help, 0);
}

// An answer is taken word by word: "Le" fits, "dort" does not because "chat" is due, so the field
// keeps "dort chat". One placed word is enough to keep the tone silent, unlike a wrong first word.
TEST(ShuffledWords, RightWordsBeforeAWrongOneArePlacedAndTheRestStaysWithoutTone) {
  auto p = Keyboard(Script().Type("Le dort chat").Key("Enter").Snap("rest").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kCat);
  ASSERT_TRUE(run.returned) << p->Report();
  const Snapshot& rest = SnapshotOf(*p, "rest");
  EXPECT_EQ(Row(rest, 11), " Le");
  EXPECT_EQ(TrimRight(rest.Text(27, 24, 20)), "dort chat");
  EXPECT_EQ(Row(rest, 3), " \xE2\x95\x91 . / chat / dort \xE2\x95\x91");
  EXPECT_TRUE(p->Tones().empty());
}

// The list ignores case when it sorts, but the comparison does not: "le" is refused for "Le" and
// sounds the tone.
TEST(ShuffledWords, CaseCounts) {
  auto p = Keyboard(Script().Type("le").Key("Enter").Snap("again").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, kCat);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(Row(SnapshotOf(*p, "again"), 11), "");
  EXPECT_FALSE(p->Tones().empty());
}

TEST(ShuffledWords, HelpShowsTheExpectedWordAndIsCountedButAMarkCostsNothing) {
  // The first token is the title's line-end mark: the help names "Le".
  support::NotingPlatform p{
      Script().Key("F1").Snap("after").Type("Le chat dort. Il dort bien.").Key("Enter")};
  // The expected note below has the keyboard prompt; with a mouse the prompt begins with "CLIQUER
  // SUR LES" instead.
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, kCat);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  ASSERT_EQ(p.notes.size(), 1u);
  EXPECT_EQ(p.notes[0], "MOTS DANS L'ORDRE : Le");  // shown for a second
  EXPECT_EQ(run.help, 1);
  EXPECT_TRUE(p.Tones().empty());
  EXPECT_EQ(Row(SnapshotOf(p, "after"), 11), "");  // help places nothing
}

// "dort" stands twice in one sentence, so the list needs both copies. Removing by value would take
// the two at once and leave the last "dort" impossible to find in the list.
TEST(ShuffledWords, AWordTwiceInASentenceIsListedTwiceAndRemovedOncePerPlacing) {
  auto p =
      Keyboard(Script().Snap("start").Type("Le chat dort").Key("Enter").Snap("one").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, {"Le chat dort et dort.", "*", "&F", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(Row(SnapshotOf(*p, "start"), 3),
            " \xE2\x95\x91 . / chat / dort / dort / et / Le \xE2\x95\x91");
  EXPECT_EQ(Row(SnapshotOf(*p, "one"), 3), " \xE2\x95\x91 . / dort / et \xE2\x95\x91");
  // Le, chat, dort, et, dort and the full stop: a repeated word counts each time.
  EXPECT_EQ(run.counts.itemCount, 6);
}

// One answer may run past the end of a sentence: "Oui." is taken from the same field after "Il
// pleut." is done. The pupil types a blank where the text has its line end, and the mark adds
// nothing to the count of 5.
TEST(ShuffledWords, ALineEndMarkInTheTextStartsANewLineByItself) {
  auto p = Keyboard(Script().Type("Il pleut. Oui.").Key("Enter"));
  const RoutineRun run = RunRoutine(*p, {"Il pleut.", "Oui.", "*", "&F", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(p->Current(), 10), " Il pleut.");
  EXPECT_EQ(Row(p->Current(), 11), " Oui.");
  EXPECT_EQ(run.counts.itemCount, 5);
}

// Columns count from 1: in " ║ . / chat / dort / Le ║" the letters of "chat" are 8 to 11, the
// blank is 12, and the mark before "Le" is 20. Taking "Le" away shortens the box at its right end,
// so "chat" keeps its columns for the later clicks.
TEST(ShuffledWords, AClickOnTheMarkBeforeAWordGivesItAndOnTheBlankAfterItNothing) {
  ScriptedPlatform p{Script()
                         .Snap("start")
                         .Click(20, 3)  // the "/" before "Le"
                         .Snap("le")
                         .Click(12, 3)  // the blank after "chat"
                         .Snap("blank")
                         .Click(11, 3)  // the last letter of "chat"
                         .Snap("chat")
                         .Key("Esc")};
  const RoutineRun run = RunRoutine(p, kCat);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(SnapshotOf(p, "start").Text(7, 24, 36), "CLIQUER SUR LES MOTS DANS L'ORDRE : ");
  EXPECT_EQ(Row(SnapshotOf(p, "le"), 11), " Le");
  EXPECT_EQ(Row(SnapshotOf(p, "blank"), 11), " Le");
  EXPECT_EQ(Row(SnapshotOf(p, "chat"), 11), " Le chat");
  EXPECT_TRUE(p.Tones().empty());  // a click on no word is no wrong answer
}

// The first Enter gives the answer, the second leaves the finished block. Block 2 then takes row
// 10, the top of the text area, for its title. Titles add nothing to the count: Un, Deux and two
// full stops make 4.
TEST(ShuffledWords, ABlockWaitsForEnterBeforeTheNext) {
  auto p = Keyboard(
      Script().Type("Un.").Key("Enter").Snap("wait").Key("Enter").Snap("second").Type("Deux.").Key(
          "Enter"));
  const RoutineRun run = RunRoutine(*p, {"[A]", "Un.", "[B]", "Deux.", "*", "&F", "&Z"});
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_TRUE(SnapshotOf(*p, "wait").Contains("[ENTREE]"));
  EXPECT_EQ(Row(SnapshotOf(*p, "second"), 3), " \xE2\x95\x91 . / Deux \xE2\x95\x91");
  EXPECT_EQ(Row(SnapshotOf(*p, "second"), 10), " B");
  EXPECT_EQ(run.counts.itemCount, 4);
}

TEST(ShuffledWords, AFirstSentenceTooLongForTheSixRowsIsImpossible) {
  // Without a full stop before "fin.", the seven lines form one sentence. Its 84 "mots" take 7
  // characters each with " / ", so 588 in all, while six rows of 80 hold 480.
  std::vector<std::string> lesson(7, "mots mots mots mots mots mots mots mots mots mots mots mots");
  lesson.insert(lesson.end(), {"fin.", "*", "&F", "&Z"});
  ExpectImpossible(lesson);
}

// The text area is rows 10 to 20, eleven lines. "Pluie 11." fills the last row and the next three
// lines scroll once each, so "Pluie 4." ends at the top. Row 21 must stay blank, or the scrolling
// has reached below the area.
TEST(ShuffledWords, ATextTallerThanTheTextAreaScrollsItAndLeavesTheRowsBelow) {
  std::vector<std::string> lesson;
  Script s;
  for (int i = 1; i <= 14; ++i) {
    lesson.push_back("Pluie " + std::to_string(i) + ".");
    s.Type("Pluie " + std::to_string(i) + ".").Key("Enter");
  }
  lesson.insert(lesson.end(), {"*", "&F", "&Z"});
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, lesson);
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(p->Current(), 20), " Pluie 14.");
  EXPECT_EQ(Row(p->Current(), 10), " Pluie 4.");
  EXPECT_EQ(Row(p->Current(), 21), "");
}

using ShuffledWordsInOmbi = support::KindRun;

TEST_F(ShuffledWordsInOmbi, CommencerScoresTheHelpOverTheWords) {
  Script s = Commencer();
  // The ten-second wait and the second during which the help word is shown make up the 11 seconds
  // expected in the slot.
  s.Snap("start").Wait(10000).Key("F1").Type("Le chat dort.").Key("Enter");
  s.Type("Il dort bien.").Key("Enter").Snap("done");
  auto p = PlayLesson({"[Le chat]", "Le chat dort. Il dort bien.", "*", "&F", "&Z", "fin"},
                      Leave(s), false);
  ASSERT_TRUE(p->Exited()) << p->Report();
  // The width is in screen columns: the middle dot is one column but two bytes, so 18 columns give
  // a string of 19 bytes.
  EXPECT_EQ(SnapshotOf(*p, "start").Text(24, 1, 18), " 1 \xC2\xB7 MOTS MELANGES");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 11, 78)), "Le chat dort. Il dort bien.");
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "F");
  EXPECT_EQ(slot.passages, 1);
  // The slot keeps a rounded percentage, 12.5 becoming 13, but the score below takes off the exact
  // eighth, 125 points and not 130.
  EXPECT_EQ(slot.help, 13);  // 1 of 8 words, rounded
  EXPECT_EQ(slot.time, 11);
  // Within the 44 seconds allowed: 1000 - 1000 / 8 - 11 / 5.
  EXPECT_EQ(slot.score, 1000 - 125 - 2);
}

}  // namespace
}  // namespace ombi
