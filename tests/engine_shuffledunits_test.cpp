// LIGNES, PHRASES and PARAGRAPHES MELANGES on the headless platform: units
// shown out of order, moved back by keys or clicks, Enter to confirm, help,
// Escape and the edge cases of cutting the text into units.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shared/engine/EngineState.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/ShuffledUnits.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::Keyboard;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// Snapshots give UTF-8 text, so the marker is three bytes long although it fills one cell on the
// screen.
const std::string kMarker = "\xE2\x96\xBA";  // the triangle of code 16

// Keeps the blank of column 1, which is why the expected rows below start with a space before the
// marker or the text.
std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

// The mode is the line after &U: "1" moves lines, "2" sentences, "3" paragraphs. The text is taken
// by value so that the closing lines can be added to it.
std::vector<std::string> Lesson(std::vector<std::string> text, const char* mode) {
  text.insert(text.end(), {"*", "&U", mode, "&Z"});
  return text;
}

// Select the unit at position 2 and insert it before position 1.
Script& SecondToFirst(Script& s) { return s.Key("Down").Type(" ").Key("Up").Type(" "); }

// A shuffle never leaves the first unit in first place, so two units have one possible order, the
// reversed one. The tests with two units can therefore name exact rows without setting a seed.
TEST(ShuffledUnits, TwoSentencesAppearReversedAndAreMovedBackByKeys) {
  Script s;
  s.Wait(500).Snap("start");
  SecondToFirst(s).Wait(500).Snap("moved").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& start = SnapshotOf(*p, "start");
  // The block's first sentence always starts a row.
  EXPECT_EQ(Row(start, 3), " " + kMarker + "Il vente.");
  // Reversed, the sentences need two rows, as Il pleut. opens the block and may not follow another
  // unit on its row.
  EXPECT_EQ(Row(start, 4), " " + kMarker + "Il pleut.");
  EXPECT_EQ(TrimRight(start.Text(7, 24, 70)),
            "S\xC3\xA9lectionner la phrase puis [ESPACE] ; [ENT] pour terminer");
  const Snapshot& moved = SnapshotOf(*p, "moved");
  // In the right order the second sentence opens no block, so it follows on the same row and the
  // text shrinks from two rows to one.
  EXPECT_EQ(Row(moved, 3), " " + kMarker + "Il pleut. " + kMarker + "Il vente.");
  // Two items a unit: 4 here, 6 for the three lines of the mouse test below.
  EXPECT_EQ(run.counts.itemCount, 4);
  EXPECT_EQ(run.counts.timeAllowance, 3);
  EXPECT_EQ(run.help, 0);  // moved alone, no help
  EXPECT_TRUE(p->Tones().empty());
}

// The first Space picks the unit and changes the instruction; the second would insert it. Escape
// is pressed between the two, so it must abandon from this state as well.
TEST(ShuffledUnits, TheSecondInstructionAsksForThePlace) {
  auto p = Keyboard(Script().Key("Down").Type(" ").Wait(500).Snap("place").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "place").Text(7, 24, 70)),
            "S\xC3\xA9lectionner le point d'insertion puis [ESPACE]");
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
}

// The refused Enter leaves the order as it was and the exercise goes on. The two sentences can
// still be moved back by hand, and the failed try does not show in the help counter.
TEST(ShuffledUnits, EnterOnAWrongOrderSoundsTheToneAndCountsNothing) {
  Script s;
  s.Key("Enter").Wait(500).Snap("again");
  SecondToFirst(s).Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  ASSERT_FALSE(p->Tones().empty());
  EXPECT_EQ(p->Tones().front().hertz, 500);
  EXPECT_EQ(Row(SnapshotOf(*p, "again"), 3), " " + kMarker + "Il vente.");
  EXPECT_EQ(run.help, 0);
}

// F1 does one half of a move at a time: the first press picks the unit, the second inserts it at
// its place. Enter is still needed to confirm the order.
TEST(ShuffledUnits, HelpPicksTheMisplacedUnitAndItsPlaceAndLosesTheHelpPart) {
  auto p = Keyboard(
      Script().Key("F1").Wait(500).Snap("picked").Key("F1").Wait(500).Snap("placed").Key("Enter"));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(SnapshotOf(*p, "placed"), 3), " " + kMarker + "Il pleut. " + kMarker + "Il vente.");
  // Nothing was moved alone: the help counter ends at its start plus the items.
  EXPECT_EQ(run.help, 4);
}

// A single unit has no wrong order, so it is shown as it is and Enter is right at once. No move
// could be made alone, so the help counter ends at 2 although F1 was never pressed.
TEST(ShuffledUnits, OneUnitIsNotShuffledAndEnterEndsItAtTheCostOfTwoHelps) {
  auto p = Keyboard(Script().Wait(500).Snap("start").Key("Enter"));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(SnapshotOf(*p, "start"), 3), " " + kMarker + "Il pleut.");
  EXPECT_EQ(run.help, 2);
  EXPECT_TRUE(p->Tones().empty());
}

// By keys a unit goes before the one the cursor stands on. Picking the first of two and inserting
// at the second puts it back where it was. The end of the text is reached by a click after the
// last unit, as a later test shows.
TEST(ShuffledUnits, TheLastPositionAsInsertionPointPutsAUnitJustBeforeTheLast) {
  auto p = Keyboard(Script().Type(" ").Key("Down").Type(" ").Wait(500).Snap("same").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(Row(SnapshotOf(*p, "same"), 3), " " + kMarker + "Il vente.");
  EXPECT_EQ(Row(SnapshotOf(*p, "same"), 4), " " + kMarker + "Il pleut.");
}

TEST(ShuffledUnits, LinesAreMovedWithTheMouseAndTheTitleIsALineOfItsOwn) {
  ScriptedPlatform p{Script()
                         .Wait(500)
                         .Snap("start")
                         .Wait(500)
                         .Click(40, 12)  // after the last unit: ignored while picking
                         .Wait(500)
                         .Click(5, 5)  // the third line
                         .Wait(500)
                         .Snap("place")
                         .Wait(500)
                         .Click(5, 3)  // before the first
                         .Wait(500)
                         .Snap("moved")
                         .Key("Esc")};
  const RoutineRun run = RunRoutine(p, Lesson({"[Pluie]", "Il pleut.", "Il vente."}, "1"));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(TrimRight(start.Text(7, 24, 70)),
            "Cliquer sur la ligne \xC3\xA0 d\xC3\xA9placer ; [ENT] pour terminer");
  // Three lines can be shuffled in several ways, so the rows shown at the start are kept and the
  // later checks are made against them. What is certain is that the title, first in the text, is
  // not on top.
  std::vector<std::string> shown = {Row(start, 3), Row(start, 4), Row(start, 5)};
  EXPECT_NE(shown[0], " " + kMarker + "Pluie");
  std::vector<std::string> sorted = shown;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted,
            (std::vector<std::string>{" " + kMarker + "Il pleut.", " " + kMarker + "Il vente.",
                                      " " + kMarker + "Pluie"}));
  EXPECT_EQ(TrimRight(SnapshotOf(p, "place").Text(7, 24, 70)),
            "Cliquer \xC3\xA0 l'endroit o\xC3\xB9 ins\xC3\xA9rer la ligne s\xC3\xA9lectionn\xC3\xA9"
            "e");
  const Snapshot& moved = SnapshotOf(p, "moved");
  // The third row goes before the first and the other two move down by one, keeping their order.
  EXPECT_EQ(Row(moved, 3), shown[2]);
  EXPECT_EQ(Row(moved, 4), shown[0]);
  EXPECT_EQ(Row(moved, 5), shown[1]);
  EXPECT_EQ(run.counts.itemCount, 6);
}

// The same cell, column 40 of row 12, is ignored while a unit is being picked. Once one is
// selected, it means the place after the last unit. Il vente. is picked on row 3 and dropped
// there, which gives the right order.
TEST(ShuffledUnits, AClickAfterTheLastUnitPutsTheSelectedOneAtTheEnd) {
  ScriptedPlatform p{
      Script().Wait(500).Click(5, 3).Wait(500).Click(40, 12).Wait(500).Snap("end").Key("Enter")};
  const RoutineRun run = RunRoutine(p, Lesson({"Il pleut. Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(SnapshotOf(p, "end"), 3), " " + kMarker + "Il pleut. " + kMarker + "Il vente.");
  EXPECT_EQ(run.help, 0);
}

// In this mode a title belongs to a place and not to the paragraph under it. Rows 3 and 5 read the
// same before and after the move, while the paragraphs on rows 4 and 6 change places. The titles
// add nothing to the count of 4.
TEST(ShuffledUnits, ParagraphsMoveUnderTitlesThatStayInPlace) {
  Script s;
  s.Wait(500).Snap("start");
  SecondToFirst(s).Wait(500).Snap("moved").Key("Enter");
  auto p = Keyboard(std::move(s));
  const RoutineRun run = RunRoutine(*p, Lesson({"[Un]", "Il pleut.", "[Deux]", "Il vente."}, "3"));
  ASSERT_TRUE(run.returned) << p->Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(Row(start, 3), " " + kMarker + "Un");
  EXPECT_EQ(Row(start, 4), " Il vente.");
  EXPECT_EQ(Row(start, 5), " " + kMarker + "Deux");
  EXPECT_EQ(Row(start, 6), " Il pleut.");
  const Snapshot& moved = SnapshotOf(*p, "moved");
  EXPECT_EQ(Row(moved, 3), " " + kMarker + "Un");
  EXPECT_EQ(Row(moved, 4), " Il pleut.");
  EXPECT_EQ(Row(moved, 5), " " + kMarker + "Deux");
  EXPECT_EQ(Row(moved, 6), " Il vente.");
  EXPECT_EQ(run.counts.itemCount, 4);
}

// In sentence mode the title travels with the sentence that opens its block. The marker stands
// before the title, and the sentence on the next row has none, as both are one unit.
TEST(ShuffledUnits, SentencesOfTwoBlocksStartEachBlockOnARowWithItsTitle) {
  auto p = Keyboard(Script().Wait(500).Snap("start").Key("Esc"));
  const RoutineRun run = RunRoutine(*p, Lesson({"[Un]", "Il pleut.", "[Deux]", "Il vente."}, "2"));
  ASSERT_TRUE(run.returned) << p->Report();
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(Row(start, 3), " " + kMarker + "Deux");
  EXPECT_EQ(Row(start, 4), " Il vente.");
  EXPECT_EQ(Row(start, 5), " " + kMarker + "Un");
  EXPECT_EQ(Row(start, 6), " Il pleut.");
}

// The title has two lines. The first, complete, stays on row 3 without a marker; the last one is a
// unit like the lines of the text, so the units start on row 4.
TEST(ShuffledUnits, CompleteTitleLinesOfTheFirstBlockStayOnTopAsAHeader) {
  auto p = Keyboard(Script().Wait(500).Snap("start").Key("Esc"));
  std::string title;
  support::RunScene<StudentContext>(
      *p, Lesson({"[Fables", "Le chat]", "Il pleut.", "Il vente."}, "1"), [&](StudentContext& ctx) {
        support::PrepareRoutine(ctx, 1);
        ExerciseCounts counts;
        RunShuffledUnits(ctx, counts, RunPlace::Student);
        EXPECT_EQ(counts.itemCount, 6);  // "Le chat" and the two lines
        // Read inside the scene, after the routine has returned, to see the table as the routine
        // leaves it.
        title = ctx.text.table.titles[1];
      });
  const Snapshot& start = SnapshotOf(*p, "start");
  EXPECT_EQ(Row(start, 3), " Fables");
  EXPECT_EQ(start.Text(2, 4, 1), kMarker);
  // The word table keeps its title for the exercises that follow.
  EXPECT_EQ(title, "Fables\r\nLe chat");
}

// Each line is a paragraph of its own here, so eleven lines are one more than the ten allowed. The
// digit 7 stands for a mode that does not exist.
TEST(ShuffledUnits, MoreThanTenParagraphsOrAnotherDigitIsImpossible) {
  std::vector<std::string> text(11, "Il pleut.");
  for (const auto& lesson : {Lesson(text, "3"), Lesson({"Il pleut."}, "7")}) {
    ExpectImpossible(lesson);
  }
}

// A line unit needs a row of its own, and the work area has the 19 rows from 3 to 21, so 25 lines
// cannot be shown.
TEST(ShuffledUnits, LinesThatPassTheWorkAreaAreImpossible) {
  std::vector<std::string> text(25, "Il pleut.");
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, Lesson(text, "1"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Impossible);
}

// The work area's rows.
std::vector<std::string> Screen(const Snapshot& s) {
  std::vector<std::string> rows;
  for (int r = 3; r <= 21; ++r) rows.push_back(Row(s, r));
  return rows;
}

// The words of the work area in alphabetical order, markers left out.
std::vector<std::string> Words(const Snapshot& s) {
  std::vector<std::string> words;
  for (std::string row : Screen(s)) {
    // The marker touches the word after it, so it becomes a blank to keep the words apart. Each
    // pass removes one marker, and so the search can start again from the left until none is
    // found.
    for (auto at = row.find(kMarker); at != std::string::npos; at = row.find(kMarker))
      row.replace(at, kMarker.size(), " ");
    std::istringstream in(row);
    for (std::string w; in >> w;) words.push_back(w);
  }
  std::sort(words.begin(), words.end());
  return words;
}

// Over many seeds and the three modes: the shuffled screen shows the text's
// units once each, never with the first one first, and two helps a unit put
// them right.
TEST(ShuffledUnits, EveryShuffleShowsEachUnitOnceAndHelpSolvesIt) {
  const std::vector<std::string> text = {"[Un]",   "Le loup.", "Le chien.",
                                         "[Deux]", "Un chat.", "Un rat."};
  for (const char* mode : {"1", "2", "3"}) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(std::string(mode) + " seed " + std::to_string(seed));
      Script s;
      s.Wait(500).Snap("start");
      // Line mode has the most units, six with the two titles, and needs at most 12 presses. The
      // 16 sent here cover each mode, and the check on the help counter shows that presses left
      // over cost nothing.
      for (int i = 0; i < 8; ++i) s.Key("F1").Key("F1");
      s.Wait(500).Snap("end").Key("Enter");
      ScriptedPlatform p{std::move(s)};
      p.SetMousePresent(false);
      RoutineResult result = RoutineResult::Abandoned;
      ExerciseCounts counts;
      uint16_t help = 0;
      support::RunScene<StudentContext>(p, Lesson(text, mode), [&](StudentContext& ctx) {
        support::PrepareRoutine(ctx, 1);
        // Seeded last before the run, so that the order shown depends on the seed alone.
        ctx.rng.seed(seed);
        result = RunShuffledUnits(ctx, counts, RunPlace::Student);
        help = HelpCounter(ctx);
      });
      ASSERT_EQ(result, RoutineResult::Completed) << p.Report();
      const Snapshot& start = SnapshotOf(p, "start");
      const Snapshot& end = SnapshotOf(p, "end");
      // Different rows prove that the text was out of order at the start; equal sorted words prove
      // that no unit was lost or shown twice on the way.
      EXPECT_NE(Screen(start), Screen(end));
      EXPECT_EQ(Words(start), Words(end));
      // With each move made by help, the counter must end at the full item count, whatever the
      // order was.
      EXPECT_EQ(help, counts.itemCount);
    }
  }
}

// Each U exercise of the demo lessons fits the work area.
TEST(ShuffledUnits, TheDemoLessonsExercisesCanBeShown) {
  int found = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(OMBI_SOURCE_DIR) /
                                                           "demo" / "src")) {
    std::ifstream in(e.path());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      // Files with CR LF line ends leave a CR on each line, which must go before the line is
      // compared or played.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(Cp(l));
    }
    int exercise = 0;
    for (const std::string& l : lines) {
      if (l.size() < 2 || l[0] != '&' || l[1] == 'Z') continue;
      // Exercises of all kinds are counted, not just the U ones, because RunRoutine is given the
      // exercise's number in the whole lesson, starting at 1. The closing &Z is skipped above.
      ++exercise;
      if (l[1] != 'U') continue;
      SCOPED_TRACE(e.path().filename().string());
      ++found;
      auto p = Keyboard(Script().Wait(2000).Snap("shown").Key("Esc"));
      const RoutineRun run = RunRoutine(*p, lines, exercise);
      ASSERT_TRUE(run.returned) << p->Report();
      // Escape ends an exercise that was shown. One that does not fit would return Impossible
      // instead, before any key is needed.
      EXPECT_EQ(run.result, RoutineResult::Abandoned);
      EXPECT_TRUE(SnapshotOf(*p, "shown").Contains(kMarker));
    }
  }
  // Without this check the test would pass after finding no lesson at all. The number must follow
  // when a U exercise is added to the demo lessons or taken out.
  EXPECT_EQ(found, 3);
}

// The units of two titled blocks whose titles end with line-end marks: no
// unit is made of a mark alone, and a title never joins the line before it.
TEST(ShuffledUnits, UnitsOfTwoBlocksInTheThreeModes) {
  ScriptedPlatform p{Script()};
  UnitSet lines, sentences, paragraphs;
  support::RunScene<StudentContext>(
      p, Lesson({"[Un]", "Il pleut.", "[Deux]", "Il vente.", "Oui."}, "1"),
      [&](StudentContext& ctx) {
        support::PrepareRoutine(ctx, 1);
        // The mode is passed to BuildUnits directly, so the "1" in the lesson has no effect on
        // these three calls.
        lines = BuildUnits(ctx.text.table, UnitMode::Lines);
        sentences = BuildUnits(ctx.text.table, UnitMode::Sentences);
        paragraphs = BuildUnits(ctx.text.table, UnitMode::Paragraphs);
      });
  std::vector<std::string> texts;
  for (const ShuffleUnit& u : lines.units) texts.push_back(TrimRight(u.line));
  EXPECT_EQ(texts, (std::vector<std::string>{"Un", "Il pleut.", "Deux", "Il vente.", "Oui."}));
  ASSERT_EQ(sentences.units.size(), 3u);
  EXPECT_TRUE(sentences.units[0].opensBlock);
  EXPECT_TRUE(sentences.units[1].opensBlock);
  // Oui. is the second sentence of its block, so it may follow another unit on the same row; the
  // two before it each open a block.
  EXPECT_FALSE(sentences.units[2].opensBlock);
  ASSERT_EQ(paragraphs.units.size(), 3u);
  // One title for each place, not for each paragraph. The third place is empty because Oui. comes
  // second under Deux and has no title above it.
  EXPECT_EQ(paragraphs.placeTitles, (std::vector<std::string>{"Un\r\n", "Deux\r\n", ""}));
  EXPECT_EQ(paragraphs.units[0].copy.sentenceCount, 1);
  // Sentences are counted from 1, and the full stop counts as a word.
  EXPECT_EQ(paragraphs.units[0].copy.sentences[1].wordCount, 3);  // Il pleut .
}

using ShuffledUnitsInOmbi = support::KindRun;

TEST_F(ShuffledUnitsInOmbi, CommencerScoresAMoveMadeAloneAgainstTheTime) {
  Script s = Commencer();
  // The two waits, 500 and 5500 ms, make the 6 seconds expected in the slot, three more than
  // allowed, so that the overrun term of the score is tested too.
  s.Wait(500).Snap("start").Wait(5500);
  SecondToFirst(s).Key("Enter");
  auto p = PlayLesson({"Il pleut. Il vente.", "*", "&U", "2", "&Z", "fin"}, Leave(s), false);
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "start").Text(24, 1, 22), " 1 \xC2\xB7 PHRASES MELANGEES");
  const ResultSlot slot = FirstSlot();
  // The code joins the kind's letter and the mode's digit.
  EXPECT_EQ(slot.code, "U2");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 0);
  EXPECT_EQ(slot.time, 6);
  // Three seconds allowed for two units: 1000 - 6 / 5 - round(sqrt(6 - 3)).
  EXPECT_EQ(slot.score, 1000 - 1 - 2);
}

}  // namespace
}  // namespace ombi
