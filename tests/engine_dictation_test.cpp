// DICTEE: each part written at the top, retyped in a field lower down while
// the model is covered ahead of the typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;
using support::Words;

std::vector<std::string> Lesson(const std::vector<std::string>& text, const std::string& lead) {
  std::vector<std::string> l = text;
  l.insert(l.end(), {"*", "&G", lead, "&Z"});
  return l;
}

const std::vector<std::string> kCat = {"[Titre]", "Le chat dort."};

// How many cells of the screen row from column 2 are in inverse, in a row.
int CoveredCells(const Snapshot& s, int row, uint8_t inverse) {
  int n = 0;
  while (n < 78 && s.Attr(2 + n, row) == inverse) ++n;
  return n;
}

// The inverse attribute, taken from where the cover surely stands.
uint8_t InverseOf(const Snapshot& s) { return s.Attr(2, 4); }

TEST(Dictation, ThePartIsRetypedUnderItsCoverAndWrittenAgainWhole) {
  Script s;
  s.Wait(450).Snap("writing").Wait(1100).Snap("field").Type("Le").Snap("typing");
  s.Type(" chat dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat, "5"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // 11 characters run together: 11 × 5 div 10 items, 2 seconds each.
  EXPECT_EQ(run.counts.itemCount, 5);
  EXPECT_EQ(run.counts.timeAllowance, 22);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 0);

  // 80 ms a letter: five letters after 400 ms.
  const Snapshot& writing = SnapshotOf(p, "writing");
  EXPECT_EQ(TrimRight(writing.Row(3)), " Titre");
  EXPECT_EQ(TrimRight(writing.Row(4)), " Le cha");
  EXPECT_EQ(writing.Text(7, 24, 22), "Retaper le texte caché");
  // The title again on the tenth row; the field under it, where the model's
  // first letter stands nine rows higher. The cover already runs five
  // characters beyond the cursor, on the model's row and not on the title's.
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(4)), "      at dort.");
  EXPECT_EQ(TrimRight(field.Row(12)), " Titre");
  EXPECT_EQ(field.cursorCol, 2);
  EXPECT_EQ(field.cursorRow, 13);
  const uint8_t inverse = InverseOf(field);
  EXPECT_NE(inverse, writing.Attr(2, 4));
  EXPECT_EQ(CoveredCells(field, 4, inverse), 5);
  // Two letters typed: five beyond the cursor still.
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(CoveredCells(typing, 4, inverse), 2 + 5);
  EXPECT_EQ(typing.Text(2, 4, 13), "        dort.");
  EXPECT_EQ(CoveredCells(typing, 3, inverse), 0);
  EXPECT_EQ(TrimRight(typing.Row(3)), " Titre");
  // Once right, the whole model stands again in the normal colours.
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Le chat dort.");
  EXPECT_EQ(CoveredCells(p.Current(), 4, inverse), 0);
  EXPECT_EQ(TrimRight(p.Current().Row(13)), " Le chat dort.");
}

TEST(Dictation, ALeadLargerThanThePartHidesTheWholeModelAtTheFirstLetter) {
  // The cover's end is taken from the model, not from the one letter typed.
  ScriptedPlatform p{Script().Wait(1500).Type("L").Snap("one").Key("Esc")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat, "40"));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& one = SnapshotOf(p, "one");
  EXPECT_EQ(TrimRight(one.Row(4)), "");
  EXPECT_GE(CoveredCells(one, 4, InverseOf(one)), 13);
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.counts.itemCount, 11 * 40 / 10);
}

TEST(Dictation, AWrongPartIsShownAgainWithTheCursorOnTheFirstDifference) {
  Script s;
  s.Wait(1500).Type("Le chien dort.").Key("Enter").Wait(1000).Snap("wrong");
  // "ien dort." taken back from the end, then the rest typed right.
  s.Key("End");
  for (int k = 0; k < 9; ++k) s.Key("Backspace");
  s.Type("at dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat, "5"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 1);
  // The whole model was written again (the first try had covered all of
  // it); the cover starts again from the cursor on the first difference.
  const Snapshot& wrong = SnapshotOf(p, "wrong");
  EXPECT_EQ(wrong.Text(12, 4, 3), "rt.");
  EXPECT_EQ(CoveredCells(wrong, 4, InverseOf(wrong)), 5 + 5);
  EXPECT_EQ(TrimRight(wrong.Row(13)), " Le chien dort.");
  EXPECT_EQ(wrong.cursorCol, 2 + 5);  // on the "i"
  EXPECT_EQ(wrong.cursorRow, 13);
  EXPECT_EQ(TrimRight(p.Current().Row(13)), " Le chat dort.");
}

TEST(Dictation, F1EndsTheFieldAndThePartialAnswerCostsOneHelp) {
  Script s;
  s.Wait(1500).Type("Le chat").Key("F1").Wait(1000).Snap("after F1");
  s.Type(" dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson(kCat, "5"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 1);
  const Snapshot& after = SnapshotOf(p, "after F1");
  // The model written again, then covered from the cursor after "Le chat".
  EXPECT_EQ(after.Text(2, 4, 13), std::string(12, ' ') + ".");
  EXPECT_EQ(TrimRight(after.Row(13)), " Le chat");
  EXPECT_EQ(after.cursorCol, 2 + 7);  // the field goes on after what was typed
}

TEST(Dictation, PunctuationSpacingAndTypographicMarksTypedOtherwiseAreRight) {
  struct Case {
    const char* text;   // the lesson's line (UTF-8)
    const char* typed;  // as the student types it
  };
  const Case cases[] = {
      {"Il dit : oui !", "Il dit: oui!"},         {"Il dit : oui !", "Il  dit :oui  !"},
      {"L'arbre est là.", "L’arbre est là."},     {"Il dit : « oui » !", "Il dit : \"oui\" !"},
      {"Il dit : \"oui\" !", "Il dit : «oui» !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedPlatform p{Script().Wait(3000).Type(c.typed).Key("Enter")};
    p.SetMousePresent(false);
    const RoutineRun run = RunRoutine(p, Lesson({Cp(c.text)}, "0"));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Completed);
    EXPECT_EQ(run.help, 0);
    EXPECT_EQ(TonesPlayed(p), 0);
  }
}

TEST(Dictation, WithoutATitleTheFieldStandsNineRowsUnderTheModel) {
  ScriptedPlatform p{Script().Wait(1500).Type("Le").Snap("typing").Key("Esc")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"Le chat dort."}, "3"));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(typing.Text(2, 3, 13), "     at dort.");
  EXPECT_EQ(typing.cursorRow, 12);
  EXPECT_EQ(CoveredCells(typing, 3, typing.Attr(2, 3)), 2 + 3);
}

TEST(Dictation, ATitleOfTwoLinesMovesTheModelAndTheFieldDownAlike) {
  ScriptedPlatform p{Script().Wait(1500).Type("Le").Snap("typing").Key("Esc")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Le", "titre]", "Le chat dort."}, "3"));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(TrimRight(typing.Row(3)), " Le");
  EXPECT_EQ(TrimRight(typing.Row(4)), " titre");
  EXPECT_EQ(typing.Text(2, 5, 13), "     at dort.");
  EXPECT_EQ(CoveredCells(typing, 5, typing.Attr(2, 5)), 2 + 3);
  EXPECT_EQ(CoveredCells(typing, 4, typing.Attr(2, 5)), 0);
  EXPECT_EQ(TrimRight(typing.Row(12)), " Le");
  EXPECT_EQ(TrimRight(typing.Row(13)), " titre");
  EXPECT_EQ(TrimRight(typing.Row(14)), " Le");
  EXPECT_EQ(typing.cursorRow, 14);
}

TEST(Dictation, ALongBlockInPartsAndTheNextBlockAfterTheButton) {
  // 52 words of five letters in one sentence: a first part of 38 words (190
  // characters), a shorter last one of 14 (70); then a second block.
  const std::string line = Words("chats", 13);
  const std::string first = Words("chats", 38) + " ", second = Words("chats", 14) + ".";
  Script s;
  s.Wait(20000).Snap("first").Type(first).Key("Enter").Wait(12000).Snap("second");
  s.Type(second).Key("Enter").Wait(2000).Snap("between").Key("Enter").Wait(2000).Snap("block 2");
  s.Type("Oui.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run =
      RunRoutine(p, Lesson({"[Un]", line, line, line, line + ".", "[Deux]", "Oui."}, "10"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);
  // d = 10: the items are the characters run together.
  EXPECT_EQ(run.counts.itemCount, 190 + 71 + 4);
  EXPECT_EQ(run.counts.timeAllowance, 2 * (190 + 71 + 4));
  // The first part on three rows, from the top of the window.
  const Snapshot& f = SnapshotOf(p, "first");
  EXPECT_EQ(TrimRight(f.Row(3)), " Un");
  EXPECT_EQ(TrimRight(f.Row(6)), " " + Words("chats", 12));
  EXPECT_EQ(TrimRight(f.Row(7)), "");
  EXPECT_EQ(f.cursorRow, 13);
  // The shorter last part follows the title on its row, as the text goes on
  // without a line end, and so does its field.
  const Snapshot& sec = SnapshotOf(p, "second");
  EXPECT_EQ(sec.Text(2, 3, 14), "Un" + std::string(10, ' ') + "s ");
  EXPECT_EQ(CoveredCells(sec, 3, InverseOf(f)), 0);  // the title is not covered
  EXPECT_EQ(sec.Text(14, 3, 12), "s chats chat");
  EXPECT_EQ(TrimRight(sec.Row(12)), " Un");
  EXPECT_EQ(sec.cursorCol, 4);
  EXPECT_EQ(sec.cursorRow, 12);
  EXPECT_TRUE(SnapshotOf(p, "between").Contains("ENTREE"));
  const Snapshot& b2 = SnapshotOf(p, "block 2");
  EXPECT_EQ(TrimRight(b2.Row(3)), " Deux");
  EXPECT_EQ(TrimRight(b2.Row(4)), "");               // "Oui." already under the cover of ten
  EXPECT_EQ(CoveredCells(b2, 4, InverseOf(b2)), 5);  // to the end of "Oui. ", no further
  EXPECT_EQ(TrimRight(b2.Row(12)), " Deux");
  EXPECT_EQ(b2.cursorRow, 13);
}

TEST(Dictation, APartAfterItsTitleOnTheSameRowStaysThere) {
  // "[Le chat] Le chat dort.": the title at column 1, the model from the
  // cursor after it, the field from the cursor after the title on row 10 of
  // the window; the cover starts at the model's first letter.
  Script s;
  s.Wait(2000).Snap("field").Type("Le ch").Snap("typing").Type("at dort.").Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Le chat] Le chat dort."}, "2"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(3)), " Le chat   chat dort.");  // two cells ahead
  EXPECT_EQ(TrimRight(field.Row(4)), "");
  EXPECT_EQ(TrimRight(field.Row(12)), " Le chat");
  EXPECT_EQ(field.cursorCol, 9);
  EXPECT_EQ(field.cursorRow, 12);
  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(TrimRight(typing.Row(3)), " Le chat        dort.");
  EXPECT_EQ(TrimRight(typing.Row(12)), " Le chatLe ch");
  EXPECT_EQ(TrimRight(p.Current().Row(3)), " Le chatLe chat dort.");
}

TEST(Dictation, TheCoverOnVerseHidesTheSecondLineWhileItIsTyped) {
  // Two lines of verse: the model keeps its line ends, the field flows on.
  // The cover follows the model's own cells: typing into the second line
  // covers that line, eight characters ahead.
  const std::string first = "Une Grenouille vit un Boeuf",
                    second = "Qui lui sembla de belle taille.";
  Script s;
  s.Wait(6000).Type(first + " Qui lui sembla").Snap("second line").Type(" de belle taille.");
  s.Key("Enter");
  ScriptedPlatform p{s};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Fable]", first, second}, "8"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& typed = SnapshotOf(p, "second line");
  const uint8_t inverse = InverseOf(typed);
  EXPECT_EQ(TrimRight(typed.Row(3)), " Fable");
  EXPECT_EQ(TrimRight(typed.Row(4)), "");  // the first line, covered
  EXPECT_EQ(CoveredCells(typed, 4, inverse), static_cast<int>(first.size()) + 1);
  EXPECT_EQ(typed.Text(2, 5, 31), std::string(22, ' ') + "e taille.");  // 14 typed + 8
  EXPECT_EQ(CoveredCells(typed, 5, inverse), 22);
  EXPECT_EQ(TrimRight(typed.Row(13)), " " + first + " Qui lui sembla");
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " " + second);
}

TEST(Dictation, AParameterLineThatIsNoNumberOrOutOfRange) {
  // No number, a negative one or one of more than two digits: no items. The
  // largest advance is 99, blanks around it allowed. The editor's try-out
  // runs the same.
  struct Case {
    const char* lead;
    int items;
    RunPlace place;
  } cases[] = {{"x", 0, RunPlace::Student},     {"", 0, RunPlace::Student},
               {"-4", 0, RunPlace::Student},    {"99999", 0, RunPlace::Student},
               {"32767", 0, RunPlace::Student}, {" 99 ", 108, RunPlace::Student},
               {"100", 0, RunPlace::Student},   {"10", 11, RunPlace::Editor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lead);
    ScriptedPlatform p{Script().Wait(3000).Type("Le chat dort.").Key("Enter")};
    p.SetMousePresent(false);
    const RoutineRun run = RunRoutine(p, Lesson(kCat, c.lead), 1, c.place);
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Completed);
    EXPECT_EQ(run.help, 0);
    EXPECT_EQ(run.counts.itemCount, c.items);
    EXPECT_EQ(run.counts.timeAllowance, 22);
  }
}

TEST(Dictation, ABlockWithNothingToTypeIsPassedOver) {
  // The first block is its title alone: no field, no button, the next block.
  ScriptedPlatform p{Script().Wait(2000).Snap("field").Type("Il pleut.").Key("Enter")};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Lesson({"[Un]", "[Deux]", "Il pleut."}, "10"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 8);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "field").Row(12)), " Deux");
}

TEST(Dictation, ATextWithNothingToTypeIsImpossible) {
  ScriptedPlatform p{Script().Wait(3000)};
  const RoutineRun run = RunRoutine(p, Lesson({"[Titre]"}, "5"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Impossible);
}

}  // namespace
}  // namespace ombi
