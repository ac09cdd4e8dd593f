// REPERAGE: the count of the changed words, their naming by typing or by a
// click, and the blinking end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/EngineState.h"
#include "shared/engine/ExerciseDispatch.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/WaitEvent.h"
#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;

constexpr uint8_t kNormal = 0x17, kHighlight = 0x3F, kBright = 0x1F;

// Screen rows 4 and 5 hold the text, row 3 the title.
std::vector<std::string> Lesson(const std::vector<std::string>& pairs) {
  std::vector<std::string> l{"[Le rouge-gorge]", "Le chat dort. Le rouge-gorge chante sur le toit.",
                             Cp("Le chat se lève."), "*", "&B"};
  l.insert(l.end(), pairs.begin(), pairs.end());
  l.insert(l.end(), {"*", "&Z"});
  return l;
}

const std::vector<std::string> kThreePairs = {"chat chien", "rouge-gorge merle", "toit petit mur"};

// Falling tones: each ends with a silence.
// Runs exercise 1 and then reads the key left waiting, if any.
RoutineRun RunAndReadKey(ScriptedPlatform& p, const std::vector<std::string>& lesson, int& key) {
  RoutineRun run;
  support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    const char letter = support::PrepareRoutine(ctx, 1);
    run.result = RunExerciseRoutine(ctx, letter, run.counts, RunPlace::Student);
    run.help = HelpCounter(ctx);
    key = TakeWaitingKey(ctx);
    run.returned = true;
  });
  return run;
}

TEST(ChangedWords, TypedAndClickedWordsThenTheTextBlinksUntilAKey) {
  Script s;
  s.Wait(300).Snap("typing").Wait(8000).Snap("count").Type("3").Key("Enter").Snap("name");
  // One line names two changed words; a second text of two words cannot be typed.
  s.Type("chien merle").Snap("typed").Key("Enter").Snap("one left").Type("petit mur").Key("Enter");
  s.Snap("still").Click(48, 4).Wait(100).Snap("true").Wait(1500).Snap("changed").Type("x");
  ScriptedPlatform p{s};
  int key = 0;
  const RoutineRun run = RunAndReadKey(p, Lesson(kThreePairs), key);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(run.counts.timeAllowance, 150);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 2);  // "petit" and "mur"
  EXPECT_EQ(key, 'x');           // the key that ended the blinking stays

  // The slow display types the text out; the changed words look like the rest.
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_FALSE(typing.Contains("chante"));
  const Snapshot& count = SnapshotOf(p, "count");
  EXPECT_EQ(TrimRight(count.Row(3)), " Le rouge-gorge");
  EXPECT_EQ(TrimRight(count.Row(4)), " Le chien dort. Le merle chante sur le petit mur.");
  EXPECT_EQ(TrimRight(count.Row(5)), " Le chien se lève.");
  EXPECT_EQ(count.Attr(5, 4), kNormal);
  EXPECT_EQ(count.Text(7, 24, 25), "NOMBRE DE MOTS CHANGES : ");
  EXPECT_EQ(count.cursorCol, 32);

  const Snapshot& name = SnapshotOf(p, "name");
  EXPECT_EQ(name.Text(7, 24, 39), "CLIQUER SUR LES MOTS DU TEXTE CHANGE   ");
  EXPECT_EQ(name.cursorCol, 46);
  EXPECT_EQ(SnapshotOf(p, "typed").Text(46, 24, 12), "chien merle ");

  // Found words show in their true form, bright; both places of "chat".
  const Snapshot& left = SnapshotOf(p, "one left");
  EXPECT_EQ(TrimRight(left.Row(4)), " Le chat dort. Le rouge-gorge chante sur le petit mur.");
  EXPECT_EQ(TrimRight(left.Row(5)), " Le chat se lève.");
  EXPECT_EQ(left.Attr(5, 4), kBright);
  EXPECT_EQ(left.Attr(5, 5), kBright);
  EXPECT_EQ(left.Attr(20, 4), kBright);  // the compound, three tokens of the text
  EXPECT_EQ(left.Attr(45, 4), kNormal);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "still").Row(4)), TrimRight(left.Row(4)));

  // The end: the true text, then the changed one, in turn.
  const Snapshot& truth = SnapshotOf(p, "true");
  EXPECT_EQ(TrimRight(truth.Row(4)), " Le chat dort. Le rouge-gorge chante sur le toit.");
  EXPECT_EQ(truth.Attr(45, 4), kBright);
  EXPECT_EQ(truth.Text(7, 24, 69), std::string(62, ' ') + "[ECHAP]");
  const Snapshot& changed = SnapshotOf(p, "changed");
  EXPECT_EQ(TrimRight(changed.Row(4)), " Le chien dort. Le merle chante sur le petit mur.");
  EXPECT_EQ(changed.Attr(5, 4), kHighlight);
  EXPECT_EQ(changed.Attr(2, 4), kNormal);
  EXPECT_LT(changed.atMs - truth.atMs, 2000);
  // Last, the true text again.
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Le chat dort. Le rouge-gorge chante sur le toit.");
  EXPECT_EQ(p.Current().Attr(45, 4), kBright);
}

TEST(ChangedWords, KeyboardOnlyOnePairWrongCountAndWrongWordAskAgain) {
  Script s;
  s.Wait(8000).Type("2").Key("Enter").Snap("again").Type("1").Key("Del").Key("Enter");
  s.Snap("name").Type("toit").Key("Enter").Snap("asked again");
  // Without the mouse a second text of two words is typed whole.
  s.Type("petit mur").Key("Enter").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"toit petit mur"}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 2);
  EXPECT_EQ(run.counts.timeAllowance, 50);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 2);  // the count 2, the word "toit"
  EXPECT_EQ(SnapshotOf(p, "again").Text(32, 24, 2), " 2");
  const Snapshot& name = SnapshotOf(p, "name");
  EXPECT_EQ(name.Text(7, 24, 31), "TAPER LE MOT DU TEXTE CHANGE : ");
  EXPECT_EQ(name.cursorCol, 38);
  const Snapshot& again = SnapshotOf(p, "asked again");
  EXPECT_EQ(again.Text(7, 24, 31), "TAPER LE MOT DU TEXTE CHANGE : ");
  EXPECT_EQ(again.Text(38, 24, 4), "    ");
  EXPECT_EQ(again.Attr(40, 4), kNormal);  // nothing found yet
}

TEST(ChangedWords, SeveralPairsTypedPromptAndRepeatedWordsAcceptedSilently) {
  Script s;
  s.Wait(8000).Type("3").Key("Enter").Snap("name").Type("chien chien").Key("Enter");
  s.Type("merle-bleu chien merle").Key("Enter").Type("petit mur").Key("Enter").Key("Esc");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kThreePairs));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(SnapshotOf(p, "name").Text(7, 24, 31), "TAPER UN MOT DU TEXTE CHANGE : ");
  // Only "merle-bleu", one hyphenated word, is wrong.
  EXPECT_EQ(TonesPlayed(p), 1);
}

TEST(ChangedWords, HelpInTheCountWaitsForEnterAndHelpInTheNamingShowsTheMissingWords) {
  Script s;
  s.Wait(8000).Type("2").Key("F1").Snap("helped").Type("x").Snap("waits").Key("Enter");
  s.Snap("name").Type("chien").Key("F1").Snap("after help");
  s.Key("F1").Click(20, 4).Click(48, 4).Type("q");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, Lesson(kThreePairs));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // The count's help and two helps in the naming, the second with nothing typed.
  EXPECT_EQ(run.help, 3);
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(TonesPlayed(p), 0);
  EXPECT_EQ(SnapshotOf(p, "helped").Text(32, 24, 2), " 3");
  const Snapshot& waits = SnapshotOf(p, "waits");
  EXPECT_EQ(waits.Text(7, 24, 25), "NOMBRE DE MOTS CHANGES : ");  // "x" is ignored
  EXPECT_EQ(SnapshotOf(p, "name").Text(7, 24, 39), "CLIQUER SUR LES MOTS DU TEXTE CHANGE   ");
  // What was typed before F1 was checked: "chien" is found.
  const Snapshot& after = SnapshotOf(p, "after help");
  EXPECT_EQ(TrimRight(after.Row(4)), " Le chat dort. Le merle chante sur le petit mur.");
  EXPECT_EQ(after.Text(46, 24, 10), "          ");
}

TEST(ChangedWords, ClickOnAFoundWordOrOnNoWordCountsNothing) {
  Script s;
  s.Wait(8000).Type("3").Key("Enter").Type("chien").Key("Enter");
  // "chat" again (found), a blank cell past the text, a plain word "dort".
  s.Click(6, 4).Click(70, 4).Click(12, 4).Snap("three clicks");
  s.Click(20, 4).Click(48, 4).Type("q");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, Lesson(kThreePairs));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TonesPlayed(p), 1);  // only "dort" is no changed word
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "three clicks").Row(4)),
            " Le chat dort. Le merle chante sur le petit mur.");
}

TEST(ChangedWords, EscapeInTheCountOrInTheNamingAbandons) {
  for (const bool inCount : {true, false}) {
    SCOPED_TRACE(inCount);
    Script s;
    s.Wait(8000);
    if (!inCount) s.Type("3").Key("Enter").Type("chien").Key("Enter");
    s.Type("m").Key("Esc");
    ScriptedPlatform p{s};
    const RoutineRun run = RunRoutine(p, Lesson(kThreePairs));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Abandoned);
    EXPECT_EQ(run.counts.itemCount, 4);
    EXPECT_EQ(run.counts.timeAllowance, 150);
    EXPECT_FALSE(p.Current().Contains("[ECHAP]"));
  }
}

TEST(ChangedWords, PairsThatCannotBeFoundAreLeftOutAndTwoPairsMayShowOneText) {
  // A pair whose word is not in the text and one without a second text are
  // left out; two pairs showing "mur" are named by typing it twice.
  Script s;
  s.Wait(8000).Snap("count").Type("2").Key("Enter").Type("mur mur").Key("Enter").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"", "loup renard", "chat mur", "dort", "toit mur"}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 3);
  EXPECT_EQ(run.counts.timeAllowance, 100);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "count").Row(4)),
            " Le mur dort. Le rouge-gorge chante sur le mur.");
  EXPECT_EQ(TonesPlayed(p), 0);
}

TEST(ChangedWords, TenPairsAreKeptAndASecondTextIsCutToTwentyCharacters) {
  const std::vector<std::string> words = {"deux", "trois", "quatre", "cinq", "six",  "sept",
                                          "huit", "neuf",  "dix",    "onze", "douze"};
  std::string text = "Un";
  for (const std::string& w : words) text += " " + w;
  std::vector<std::string> lines{text + ".", "*", "&B", "deux abcdefghijklmnopqrstuvwxyz"};
  // Pairs 2 to 11; the eleventh ("douze") is not kept.
  for (size_t i = 1; i < words.size(); ++i)
    lines.push_back(words[i] + " n" + std::to_string(i + 2));
  lines.insert(lines.end(), {"*", "&Z"});
  Script s;
  s.Wait(8000).Snap("count").Type("10").Key("Enter");
  s.Type("abcdefghijklmnopqrst n4 n5 n6 n7 n8 n9 n10 n11 n3").Key("Enter").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, lines);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 11);
  EXPECT_EQ(run.counts.timeAllowance, 500);
  EXPECT_EQ(TonesPlayed(p), 0);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "count").Row(3)),
            " Un abcdefghijklmnopqrst n3 n4 n5 n6 n7 n8 n9 n10 n11 douze.");
}

TEST(ChangedWords, NoPairToFindIsImpossible) {
  for (const bool words : {true, false}) {
    SCOPED_TRACE(words);
    // Pairs not in the text, or a text without words.
    ExpectImpossible(words ? Lesson({"loup renard", ""})
                           : std::vector<std::string>{"*", "&B", "chat chien", "*", "&Z"});
  }
}

using ChangedWordsInOmbi = support::KindRun;

TEST_F(ChangedWordsInOmbi, HelpInTheNamingCostsAQuarterOfTheScore) {
  Script s = Commencer();
  s.Wait(8000).Snap("status").Type("3").Key("Enter").Key("F1").Click(5, 4).Click(20, 4);
  s.Click(48, 4).Wait(500).Key("Esc");
  std::vector<std::string> lesson = Lesson(kThreePairs);
  lesson.push_back("fin");
  auto p = PlayLesson(lesson, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& status = SnapshotOf(*p, "status");
  EXPECT_EQ(status.Text(24, 1, 14), " 1 \xC2\xB7 REPERAGE ");
  EXPECT_TRUE(status.Contains("F1-Aide"));
  EXPECT_TRUE(SnapshotOf(*p, "pause").Contains("[ENTREE]"));
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "B");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 25);  // one help over four items
  EXPECT_GE(slot.time, 8);
  EXPECT_LE(slot.time, 12);
  EXPECT_EQ(slot.score, 1000 - 250 - slot.time / 5);
}

}  // namespace
}  // namespace ombi
