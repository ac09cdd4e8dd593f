/*
 * Checks the arithmetic that turns one exercise run into a score, a help percentage and an elapsed
 * time. The early tests call each function alone; the later ones go through StoreRun, which
 * carries the figures into an exercise entry and its result slot. Measure builds the run and Pass
 * plays one passage, so calling Pass repeatedly on the same entry and slot shows how passages
 * accumulate. Scores stay within 0 to 1000 and help within 0 to 100 %.
 */
#include <gtest/gtest.h>

#include "shared/classroom/Scoring.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/ExerciseList.h"

namespace ombi {
namespace {

RunMeasure Measure(char letter, int help, int items, int allowance, int elapsed,
                   bool escaped = false) {
  RunMeasure m;
  m.letter = letter;
  m.helpOfRun = help;
  m.itemCount = items;
  m.timeAllowance = allowance;
  m.elapsed = elapsed;
  m.escaped = escaped;
  return m;
}

// Points come off 1000 for help as a share of the items, for every 5 s elapsed, and for the
// rounded root of the seconds past the allowance. In the second case 3 helps of 10 cost 300, 100 s
// cost 20 and the 36 s overrun costs 6, leaving 674. Letters A and Y skip all of this, even when
// abandoned.
TEST(StudentScoring, RunScores) {
  struct Case {
    const char* what;
    RunMeasure m;
    int32_t score;
  } cases[] = {
      {"no help, within the allowance, 12 s", Measure('B', 0, 5, 60, 12), 998},
      {"10 items, 3 helps, 100 s, allowance 64", Measure('E', 3, 10, 64, 100), 674},
      {"help beyond the items goes below 0", Measure('E', 4, 2, 60, 10), 0},
      {"no items count as one", Measure('F', 0, 0, 100, 10), 998},
      {"abandoned", Measure('E', 0, 10, 60, 5, true), 0},
      {"reading, however long", Measure('A', 0, 999, 999, 5000), 1000},
      {"word list, however long", Measure('Y', 0, 999, 999, 9000), 1000},
      {"reading abandoned still 1000", Measure('A', 0, 999, 999, 30, true), 1000},
      {"root of the overrun, 1.41 down", Measure('B', 0, 1, 0, 2), 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunScore(c.m), c.score);
  }
}

TEST(StudentScoring, OverrunRootRoundedToNearest) {
  // allowance 0: elapsed, elapsed / 5, sqrt(elapsed) rounded.
  EXPECT_EQ(RunScore(Measure('B', 0, 1, 0, 7)), 1000 - 1 - 3);    // 2.65 -> 3
  EXPECT_EQ(RunScore(Measure('B', 0, 1, 0, 12)), 1000 - 2 - 3);   // 3.46 -> 3
  EXPECT_EQ(RunScore(Measure('B', 0, 1, 0, 42)), 1000 - 8 - 6);   // 6.48 -> 6
  // The root is taken of the overrun, 42 - 40 = 2 s, while the charge of 8 still comes from the
  // whole 42 s.
  EXPECT_EQ(RunScore(Measure('B', 0, 1, 40, 42)), 1000 - 8 - 1);  // 1.41 -> 1
  EXPECT_EQ(RunScore(Measure('B', 0, 1, 42, 42)), 1000 - 8);      // within the allowance
}

// Rounding halves to even would turn 2.5 into 2, and rounding them upwards would turn -2.5 into
// -2.
TEST(StudentScoring, RoundingTakesHalvesAwayFromZero) {
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(3.5), 4);
  EXPECT_EQ(RoundHalfAway(2.49), 2);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(0.5), 1);
}

// A first passage takes the run's score as it is. Later ones weigh the old score twice and the new
// one once: (2 * 600 + 900) / 3 = 700, where a plain mean would give 750.
TEST(StudentScoring, SlotScoreAveragesLaterPassages) {
  EXPECT_EQ(SlotScore(0, 1, 600), 600);
  EXPECT_EQ(SlotScore(600, 2, 900), 700);
  EXPECT_EQ(SlotScore(700, 3, 0), 467);    // 466.67
  EXPECT_EQ(SlotScore(1, 2, 0), 1);        // 0.67
  EXPECT_EQ(SlotScore(0, 2, 1), 0);        // 0.33
  EXPECT_EQ(SlotScore(250, 2, 500), 333);  // 333.33
  EXPECT_EQ(SlotScore(1, 2, 501), 168);    // 167.67
}

// The last argument is the passage number n and the first the percentage so far; the result is
// (run + old * (n - 1)) / n. So the weight of the past grows with n here, unlike in SlotScore.
TEST(StudentScoring, HelpPercentage) {
  // First passage: the run's own percentage.
  EXPECT_EQ(HelpPercentage(0, Measure('E', 3, 10, 0, 0), 1), 30);
  // Help beyond the items: 100 %, never more.
  EXPECT_EQ(HelpPercentage(0, Measure('E', 4, 2, 0, 0), 1), 100);
  // 9 helps on 1 item would be 900 %; uncapped, the average with 100 would come to 500.
  EXPECT_EQ(HelpPercentage(100, Measure('E', 9, 1, 0, 0), 2), 100);
  // Running average: (0 + 25 * 1) / 2 = 12.5 -> 13.
  EXPECT_EQ(HelpPercentage(25, Measure('E', 0, 10, 0, 0), 2), 13);
  // (1/3 * 100 + 0 * 2) / 3 = 11.1 -> 11.
  EXPECT_EQ(HelpPercentage(0, Measure('E', 1, 3, 0, 0), 3), 11);
  // No items count as one.
  EXPECT_EQ(HelpPercentage(0, Measure('E', 1, 0, 0, 0), 1), 100);
}

// Without this rule the first case would give (10 + 40) / 2 = 25, and leaving a run early would
// improve the percentage.
TEST(StudentScoring, AbandonedRunCountsOnlyWhenWorse) {
  // 10 % in this abandoned run against 40 % before: kept at 40.
  EXPECT_EQ(HelpPercentage(40, Measure('E', 1, 10, 0, 0, true), 2), 40);
  // 80 % abandoned against 40 %: averaged, (80 + 40) / 2.
  EXPECT_EQ(HelpPercentage(40, Measure('E', 8, 10, 0, 0, true), 2), 60);
}

// An end earlier than the start counts as the next day: 10 s up to midnight and 10 s after it make
// 20.
TEST(StudentScoring, ElapsedAcrossMidnight) {
  EXPECT_EQ(ElapsedSeconds(10, 5, 0, 10, 5, 12), 12);
  EXPECT_EQ(ElapsedSeconds(10, 59, 50, 11, 0, 5), 15);
  EXPECT_EQ(ElapsedSeconds(23, 59, 50, 0, 0, 10), 20);
}

// One passage of an entry: passages raised at the start, help added during
// the run, then stored.
int32_t Pass(ExerciseEntry& e, ResultSlot& slot, RunMeasure m) {
  e.passages++;
  // Between runs e.help holds a percentage, but during a run the raw help count is added to it.
  // The old percentage must be saved first for the average: in the next test's second passage 40
  // becomes 41, then StoreRun replaces it with 25.
  const int helpAtStart = e.help;
  e.help = static_cast<uint16_t>(e.help + m.helpOfRun);
  return StoreRun(e, slot, helpAtStart, m);
}

// StoreRun returns the score of the run alone, 900, while the slot keeps the average, (2 * 600 +
// 900) / 3 = 700.
TEST(StudentScoring, SecondPassageAveragesTheSlot) {
  ExerciseEntry e;
  e.code = "E1";
  ResultSlot slot;
  // 600: 4 helps of 10 items, 0 s.
  EXPECT_EQ(Pass(e, slot, Measure('E', 4, 10, 60, 0)), 600);
  EXPECT_EQ(slot.score, 600);
  EXPECT_EQ(slot.help, 40);
  EXPECT_EQ(Pass(e, slot, Measure('E', 1, 10, 60, 0)), 900);
  EXPECT_EQ(slot.score, 700);
  EXPECT_EQ(slot.passages, 2);
  EXPECT_EQ(slot.help, 25);  // (10 + 40) / 2
  EXPECT_EQ(e.help, 25);
  EXPECT_EQ(slot.code, "E1");
}

// Time is summed over the passages, 4000 + 30, not averaged like score and help.
TEST(StudentScoring, ReadingStoresFullScoreAndKeepsTime) {
  ExerciseEntry e;
  e.code = "A";
  ResultSlot slot;
  EXPECT_EQ(Pass(e, slot, Measure('A', 0, 999, 999, 4000)), 1000);
  EXPECT_EQ(slot.score, 1000);
  EXPECT_EQ(slot.time, 4000);
  EXPECT_EQ(slot.help, 0);
  EXPECT_EQ(Pass(e, slot, Measure('A', 0, 999, 999, 30)), 1000);
  EXPECT_EQ(slot.score, 1000);
  EXPECT_EQ(slot.time, 4030);
  EXPECT_EQ(e.time, 4030);
}

TEST(StudentScoring, HelpBeyondItemsScoresZeroWithFullHelp) {
  ExerciseEntry e;
  e.code = "B";
  ResultSlot slot;
  EXPECT_EQ(Pass(e, slot, Measure('B', 7, 3, 60, 10)), 0);
  EXPECT_EQ(slot.score, 0);
  EXPECT_EQ(slot.help, 100);
  // Another run over help stays at 100 % (never above).
  Pass(e, slot, Measure('B', 9, 2, 60, 10));
  EXPECT_EQ(slot.help, 100);
}

// The abandoned run's 0 does pull the score down, but its 0 % help is ignored because it is better
// than the 50 % already held.
TEST(StudentScoring, AbandonedRunScoresZeroAndKeepsBetterHelp) {
  ExerciseEntry e;
  e.code = "E2";
  ResultSlot slot;
  Pass(e, slot, Measure('E', 5, 10, 60, 0));  // 500, 50 %
  EXPECT_EQ(Pass(e, slot, Measure('E', 0, 10, 60, 3, true)), 0);
  EXPECT_EQ(e.help, 50);
  EXPECT_EQ(slot.score, 333);  // (2 * 500 + 0) / 3
}

// 32000 + 5000 = 37000 does not fit a signed 16-bit number, so the total is held at 32767 instead
// of wrapping.
TEST(StudentScoring, TimeStopsAtTheSlotsLimit) {
  ExerciseEntry e;
  e.code = "A";
  e.time = 32000;
  ResultSlot slot;
  Pass(e, slot, Measure('A', 0, 999, 999, 5000));
  EXPECT_EQ(e.time, 32767);
  EXPECT_EQ(slot.time, 32767);
}

}  // namespace
}  // namespace ombi
