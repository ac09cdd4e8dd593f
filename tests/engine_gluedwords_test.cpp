// MOTS COLLES: the text part by part with its blanks taken out, put back by
// the student.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/KindRun.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;
using support::Words;

const std::string kKeyboardText =
    "Appuyer sur la barre d'espace entre les mots           puis  [ENTREE]";
const std::string kMouseText =
    "Cliquer entre les mots                                 puis  [ENTREE]";

std::vector<std::string> Lesson(const std::vector<std::string>& text) {
  std::vector<std::string> l = text;
  l.insert(l.end(), {"*", "&D", "&Z"});
  return l;
}

// Puts a blank after each word of the given lengths but the last, from the
// field's start, then confirms.
Script& Split(Script& s, const std::vector<int>& lengths) {
  for (size_t i = 0; i < lengths.size(); ++i) {
    for (int k = 0; k < lengths[i]; ++k) s.Key("Right");
    if (i + 1 < lengths.size()) s.Type(" ");
  }
  return s.Key("Enter");
}

// "Le chat dort. Il fait beau."
const std::vector<int> kCatWords = {2, 4, 5, 2, 4, 5};

TEST(GluedWords, EachPartTypedOutGluedThenSplitAndDrawnAsInTheText) {
  Script s;
  s.Wait(400).Snap("typing").Wait(600).Snap("glued");
  Split(s, kCatWords).Wait(1000).Snap("second");
  Split(s, {4, 8});
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run =
      RunRoutine(p, Lesson({"[Titre]", "Le chat dort. Il fait beau.", "[Deux]", "Oui, bientot."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // 22 letters, then 12: 3 + 2 items, 34 seconds.
  EXPECT_EQ(run.counts.itemCount, 5);
  EXPECT_EQ(run.counts.timeAllowance, 34);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 0);

  // 40 ms a letter: after 400 ms ten letters stand.
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(typing.Text(7, 24, 69), kKeyboardText);
  EXPECT_EQ(TrimRight(typing.Row(3)), " Titre");
  EXPECT_EQ(typing.Text(2, 4, 10), "Lechatdort");
  EXPECT_EQ(TrimRight(typing.Row(4)), " Lechatdort");
  // The glued text stands on the line where the text will be drawn.
  const Snapshot& glued = SnapshotOf(p, "glued");
  EXPECT_EQ(TrimRight(glued.Row(4)), " Lechatdort.Ilfaitbeau.");
  EXPECT_EQ(glued.cursorCol, 2);
  EXPECT_EQ(glued.cursorRow, 4);
  // The first part drawn correctly; the next block from a new line.
  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(TrimRight(second.Row(4)), " Le chat dort. Il fait beau.");
  EXPECT_EQ(TrimRight(second.Row(5)), " Deux");
  EXPECT_EQ(TrimRight(second.Row(6)), " Oui,bientot.");
  EXPECT_EQ(TrimRight(p.Current().Row(6)), " Oui, bientot.");
}

TEST(GluedWords, AWrongAnswerCostsAHelpAndResumesAtTheFirstDifference) {
  Script s;
  s.Wait(1000).Key("Right").Key("Right").Type(" ").Key("Enter").Snap("wrong");
  // The cursor stands before "dort": the blank is typed there.
  s.Type(" ").Key("Enter").Snap("again");
  Split(s, {0, 4, 5});
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort. Il fait beau."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 2);
  EXPECT_EQ(TonesPlayed(p), 2);
  const Snapshot& wrong = SnapshotOf(p, "wrong");
  EXPECT_EQ(TrimRight(wrong.Row(3)), " Le chatdort.Ilfaitbeau.");
  EXPECT_EQ(wrong.cursorCol, 9);  // on "d"
  const Snapshot& again = SnapshotOf(p, "again");
  EXPECT_EQ(TrimRight(again.Row(3)), " Le chat dort.Ilfaitbeau.");
  EXPECT_EQ(again.cursorCol, 17);  // on the "f" of "Ilfait": "." needs no blank after it
  EXPECT_EQ(TrimRight(p.Current().Row(3)), " Le chat dort. Il fait beau.");
}

TEST(GluedWords, HelpShowsThePartAndAStillWrongAnswerCostsNothingMore) {
  Script s;
  s.Wait(1000).Key("F1").Snap("after help");
  // The answer is checked as it stands: the cursor waits after "Le".
  Split(s, {0, 4, 5, 2, 4, 5});
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort. Il fait beau."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 0);
  // One second of help, then the field again with the glued text.
  const Snapshot& after = SnapshotOf(p, "after help");
  EXPECT_EQ(after.atMs, 1000 + 1000);
  EXPECT_EQ(after.cursorCol, 4);
  EXPECT_EQ(TrimRight(after.Row(3)), " Lechatdort.Ilfaitbeau.");
}

TEST(GluedWords, F1AfterATitleShowsThePartOnTheFieldsRow) {
  // The part after the title starts on the next row, and so does its field:
  // the help draws the part from the field, not one row lower.
  support::NotingPlatform p{Script().Wait(1000).Key("F1").Key("Esc")};
  p.SetMousePresent(false);
  RunRoutine(p, Lesson({"[Titre]", "Le chat dort."}));
  ASSERT_EQ(p.screens.size(), 1u) << p.Report();
  const Snapshot& help = p.screens.front();
  EXPECT_EQ(TrimRight(help.Row(3)), " Titre");
  EXPECT_EQ(TrimRight(help.Row(4)), " Le chat dort.");
  EXPECT_EQ(TrimRight(help.Row(5)), "");
}

TEST(GluedWords, AKeySpeedsUpOneLetterAndEscapeWritesTheRestAtOnce) {
  // A letter written every 40 ms: at 700 ms the 18th stands; a key typed
  // meanwhile skips one wait.
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key);
    Script s;
    s.Wait(200);
    if (key) s.Type("x");
    s.Wait(500).Snap("at 700").Wait(2000).Snap("field").Key("Esc");
    ScriptedPlatform p{s};
    const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort. Il fait beau."}));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(TrimRight(SnapshotOf(p, "at 700").Row(3)).size(), 1u + (key ? 19 : 18));
    // The key is not typed into the field; Escape there abandons.
    EXPECT_EQ(TrimRight(SnapshotOf(p, "field").Row(3)), " Lechatdort.Ilfaitbeau.");
    EXPECT_EQ(run.result, RoutineResult::Abandoned);
    EXPECT_EQ(run.counts.itemCount, 3);
    EXPECT_EQ(run.counts.timeAllowance, 22);
  }
  ScriptedPlatform p{Script().Wait(200).Key("Esc").Wait(10).Snap("field").Key("Esc")};
  const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort. Il fait beau."}));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_LE(field.atMs, 250);
  EXPECT_EQ(TrimRight(field.Row(3)), " Lechatdort.Ilfaitbeau.");
  // The Escape of the typing-out is not the field's: the second one abandons.
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
}

TEST(GluedWords, ClicksBetweenLettersPutTheBlanks) {
  Script s;
  s.Wait(1000).Snap("glued").Click(4, 3).Click(9, 3).Click(15, 3).Click(18, 3).Click(23, 3);
  s.Snap("clicked").Key("Enter");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort. Il fait beau."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(SnapshotOf(p, "glued").Text(7, 24, 69), kMouseText);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "clicked").Row(3)), " Le chat dort. Il fait beau.");
}

TEST(GluedWords, PartsOfSixtyAndOfFiveLetters) {
  std::string sixty;
  for (int i = 0; i < 9; ++i) sixty += "chatte ";
  sixty += "chats.";
  Script s;
  s.Wait(1000).Key("Enter");
  Split(s.Wait(3000), {6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Un]", "Bien.", "[Deux]", sixty}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 0 + 10);
  EXPECT_EQ(run.counts.timeAllowance, 5 + 60);
}

TEST(GluedWords, ALongSentenceIsSplitIntoParts) {
  // 52 words of five letters in one sentence: 261 characters glued.
  const std::string line = Words("chats", 13);
  Script s;
  s.Wait(8000).Snap("first part");
  Split(s, std::vector<int>(38, 5)).Wait(3000).Snap("second part");
  Split(s, std::vector<int>(14, 5));
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({line, line, line, line + "."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // 38 words (190 letters), then 14 words and the full stop (71).
  EXPECT_EQ(run.counts.itemCount, 190 / 6 + 71 / 6);
  EXPECT_EQ(run.counts.timeAllowance, 261);
  const Snapshot& first = SnapshotOf(p, "first part");
  EXPECT_EQ(TrimRight(first.Row(5)).size(), 1u + 190 - 2 * 78);
  EXPECT_EQ(TrimRight(first.Row(6)), "");
  const Snapshot& second = SnapshotOf(p, "second part");
  EXPECT_EQ(TrimRight(second.Row(3)), " " + line);
  // Twelve words of the first part on its third row, then the second glued.
  const std::string twelve = Words("chats", 12) + " ";
  EXPECT_EQ(TrimRight(second.Row(5)), " " + twelve + "chatsc");
  EXPECT_EQ(TrimRight(second.Row(6)).substr(0, 9), " hatschat");
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " " + twelve + "chats");
  EXPECT_EQ(TrimRight(p.Current().Row(6)), " " + twelve + "chats.");
  EXPECT_EQ(run.help, 0);
}

TEST(GluedWords, AMissingBlankWhereTheTextWrapsIsAccepted) {
  // 79 letters from column 1: "chats" 12 and 13 meet at the end of the row.
  std::string line = "animal";
  for (int i = 0; i < 12; ++i) line += " chats";
  Script s;
  s.Wait(4000);
  std::vector<int> words{6};
  for (int i = 0; i < 11; ++i) words.push_back(5);
  words.push_back(10);  // the twelfth and thirteenth, no blank between
  words.push_back(8);
  Split(s, words);
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({line, "chats dorment."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 0);
  EXPECT_EQ(run.counts.itemCount, 79 / 6);
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " chats dorment.");
}

TEST(GluedWords, ATextWithoutWordsIsImpossible) { ExpectImpossible(Lesson({})); }

using GluedWordsInOmbi = support::KindRun;

TEST_F(GluedWordsInOmbi, AWrongConfirmationCostsOneHelpOfThreeItems) {
  Script s = Commencer();
  s.Wait(1000).Snap("status").Key("Enter").Wait(8000);
  Split(s, {0, 4, 5, 2, 4, 5});
  auto p = PlayLesson({"Le chat dort. Il fait beau.", "*", "&D", "&Z", "fin"}, Leave(s), false);
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& status = SnapshotOf(*p, "status");
  EXPECT_EQ(status.Text(24, 1, 17), " 1 \xC2\xB7 MOTS COLLES ");
  EXPECT_TRUE(status.Contains("F1-Aide"));
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "D");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 33);  // one help over three items
  EXPECT_GE(slot.time, 9);
  EXPECT_LE(slot.time, 11);
  // Within the 22 seconds allowed: 1000 - 1000 div 3 - time div 5.
  EXPECT_EQ(slot.score, 1000 - 333 - slot.time / 5);
}

}  // namespace
}  // namespace ombi
