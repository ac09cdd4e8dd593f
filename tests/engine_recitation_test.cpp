// RECITATION: each part shown, erased after a pause that grows with its
// length, and typed again from memory until it is right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;
using support::Words;

std::vector<std::string> Lesson(const std::vector<std::string>& text) {
  std::vector<std::string> l = text;
  l.insert(l.end(), {"*", "&H", "&Z"});
  return l;
}

const std::vector<std::string> kCat = {"[Titre]", "Le chat dort."};

// "Le chat dort." after its title: written by 880 ms, left 300 ms (the root
// of 11 characters), then erased from its first letter over its 13 cells,
// 10 ms each; the empty end of the title's row is not erased.
constexpr int kCatField = 880 + 300 + 130;

TEST(Recitation, ThePartIsShownErasedAndTypedFromMemory) {
  Script s;
  s.Wait(500).Snap("writing").Wait(600).Snap("shown").Wait(135).Snap("erasing");
  s.Wait(kCatField - 1235 + 100).Snap("field").Type("Le chat dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // 11 characters: 11 div 2 items, twice 11 seconds.
  EXPECT_EQ(run.counts.itemCount, 5);
  EXPECT_EQ(run.counts.timeAllowance, 22);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 0);

  EXPECT_EQ(TrimRight(SnapshotOf(p, "writing").Row(3)), " Titre");
  EXPECT_EQ(TrimRight(SnapshotOf(p, "writing").Row(4)), " Le chat");  // six letters
  EXPECT_EQ(TrimRight(SnapshotOf(p, "shown").Row(4)), " Le chat dort.");
  // 55 ms of erasing: the first six letters, from the text's first letter.
  const Snapshot& erasing = SnapshotOf(p, "erasing");
  EXPECT_EQ(TrimRight(erasing.Row(3)), " Titre");
  EXPECT_EQ(TrimRight(erasing.Row(4)), "       t dort.");
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(3)), " Titre");
  EXPECT_EQ(TrimRight(field.Row(4)), "");
  EXPECT_EQ(field.cursorCol, 2);
  EXPECT_EQ(field.cursorRow, 4);
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Le chat dort.");
}

TEST(Recitation, AWrongAnswerComesBackWithTheCursorOnTheFirstDifference) {
  Script s;
  s.Wait(kCatField + 100).Type("Le chien dort.").Key("Enter").Snap("wrong");
  s.Key("End");
  for (int k = 0; k < 9; ++k) s.Key("Backspace");
  s.Type("at dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // A wrong answer is no help: only the tone.
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 1);
  const Snapshot& wrong = SnapshotOf(p, "wrong");
  EXPECT_EQ(TrimRight(wrong.Row(4)), " Le chien dort.");
  EXPECT_EQ(wrong.cursorCol, 2 + 5);
  EXPECT_EQ(wrong.cursorRow, 4);
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Le chat dort.");
}

TEST(Recitation, F1ShowsThePartForASecondAndCountsOneHelp) {
  Script s;
  s.Wait(kCatField + 100).Type("Le").Key("F1").Snap("after help");
  s.Type(" chat dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 0);  // the answer checked after the help is no error
  const Snapshot& after = SnapshotOf(p, "after help");
  EXPECT_EQ(after.atMs, kCatField + 100 + 1000);
  EXPECT_EQ(TrimRight(after.Row(4)), " Le");
  EXPECT_EQ(after.cursorCol, 4);
}

TEST(Recitation, F1AfterATitleShowsThePartOnTheFieldsRow) {
  // The field stands below the title, where the part's first letter stood:
  // the help draws the part there, not one row lower.
  support::NotingPlatform p{Script().Wait(kCatField + 100).Type("Le").Key("F1").Key("Esc")};
  p.SetMousePresent(false);
  RunRoutine(p, Lesson(kCat));
  ASSERT_EQ(p.screens.size(), 1u) << p.Report();
  const Snapshot& help = p.screens.front();
  EXPECT_EQ(TrimRight(help.Row(3)), " Titre");
  EXPECT_EQ(TrimRight(help.Row(4)), " Le chat dort.");
  EXPECT_EQ(TrimRight(help.Row(5)), "");
}

TEST(Recitation, EscapeInTheFieldAbandons) {
  ScriptedPlatform p{Script().Wait(kCatField + 100).Type("Le").Key("Esc")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
}

TEST(Recitation, ThePauseGrowsWithTheRootOfThePartsLength) {
  // Without a title: written at 80 ms a character, then left the root of the
  // length times 100 ms before the first cell is erased.
  std::string hundred, hundredOne;
  for (int i = 0; i < 9; ++i) hundred += "abcdefghij ";
  hundredOne = hundred + "abcdefghij.";
  hundred += "abcdefghi.";
  struct Case {
    std::string text;
    int length, pauseMs, items;
  } cases[] = {{"abcdefghi.", 10, 300, 5}, {hundred, 100, 1000, 50}, {hundredOne, 101, 1000, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const int erase = 80 * c.length + c.pauseMs;
    Script s;
    s.Wait(erase - 20).Snap("before").Wait(40).Snap("after").Wait(3000).Key("Esc");
    ScriptedPlatform p{s};
    p.SetMousePresent(false);
    const RoutineRun run = RunRoutine(p, Lesson({c.text}));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(SnapshotOf(p, "before").Text(2, 3, 3), "abc");
    EXPECT_EQ(SnapshotOf(p, "after").Text(2, 3, 3), "  c");  // 10 ms a cell
    EXPECT_EQ(run.counts.itemCount, c.items);
    EXPECT_EQ(run.counts.timeAllowance, 2 * c.length);
  }
}

TEST(Recitation, EscapeWhileThePartIsWrittenShowsItAndEveryLaterOneAtOnce) {
  Script s;
  s.Wait(200).Key("Esc").Wait(10).Snap("whole");
  s.Wait(2000).Type("Le chat dort.").Key("Enter").Wait(10).Snap("next");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Un]", "Le chat dort.", "[Deux]", "Il pleut."}));
  EXPECT_EQ(TrimRight(SnapshotOf(p, "whole").Row(4)), " Le chat dort.");
  const Snapshot& next = SnapshotOf(p, "next");
  EXPECT_EQ(TrimRight(next.Row(4)), " Le chat dort.");
  EXPECT_EQ(TrimRight(next.Row(5)), " Deux");
  EXPECT_EQ(TrimRight(next.Row(6)), " Il pleut.");
  EXPECT_FALSE(run.returned);  // the second part is still to be typed
}

TEST(Recitation, PunctuationSpacingAndQuotesTypedOtherwiseAreRight) {
  struct Case {
    const char* text;
    const char* typed;
  } cases[] = {
      {"Il dit : oui !", "Il dit: oui!"},
      {"L'arbre est là.", "L’arbre  est là."},
      {"Il dit : « oui » !", "Il dit : \"oui\" !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedPlatform p{Script().Wait(4000).Type(c.typed).Key("Enter")};
    p.SetMousePresent(false);
    const RoutineRun run = RunRoutine(p, Lesson({Cp(c.text)}));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Completed);
    EXPECT_EQ(TonesPlayed(p), 0);
  }
}

TEST(Recitation, ALongSentenceInTwoPartsTheShorterOneLast) {
  // 52 words of five letters: parts of 38 and 14 words, each typed in turn
  // where it was shown, the second after the first.
  const std::string line = Words("chats", 13);
  const std::string first = Words("chats", 38) + " ", second = Words("chats", 14) + ".";
  Script s;
  s.Wait(22000).Snap("first").Type(first).Key("Enter").Wait(12000).Snap("second");
  s.Type(second).Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Un]", line, line, line, line + "."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 190 / 2 + 71 / 2);
  EXPECT_EQ(run.counts.timeAllowance, 2 * (190 + 71));
  const std::string thirteen = " " + Words("chats", 13);
  const Snapshot& f = SnapshotOf(p, "first");
  EXPECT_EQ(TrimRight(f.Row(4)), "");
  EXPECT_EQ(f.cursorCol, 2);
  EXPECT_EQ(f.cursorRow, 4);
  // The second part's field starts after the first part, drawn again.
  const Snapshot& sec = SnapshotOf(p, "second");
  EXPECT_EQ(TrimRight(sec.Row(4)), thirteen);
  EXPECT_EQ(sec.cursorRow, 6);
  EXPECT_EQ(sec.cursorCol, 74);
  // In the end the whole sentence as in the text, four rows of 13 words.
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(TrimRight(p.Current().Row(r)), thirteen) << r;
  EXPECT_EQ(TrimRight(p.Current().Row(7)), thirteen + ".");
}

TEST(Recitation, ABlockWithNothingToTypeIsPassedOver) {
  ScriptedPlatform p{Script().Wait(3000).Snap("field").Type("Il pleut.").Key("Enter")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Un]", "[Deux]", "Il pleut."}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 4);
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(3)), " Un");
  EXPECT_EQ(TrimRight(field.Row(4)), " Deux");
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " Il pleut.");
}

TEST(Recitation, ATextWithNothingToTypeIsImpossible) {
  ScriptedPlatform p{Script().Wait(3000)};
  const RoutineRun run = RunRoutine(p, Lesson({"[Titre]"}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Impossible);
}

}  // namespace
}  // namespace ombi
