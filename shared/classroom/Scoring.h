#pragma once
// The arithmetic of a run's score, of the running help percentage and of the
// result slot's score; pure, so the runner only gathers the measures.
#include <cstdint>

namespace ombi {

struct ExerciseEntry;
struct ResultSlot;

// Nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
long RoundHalfAway(double x);

// Seconds between two times of day; a run that passes midnight counts on
// into the next day.
int ElapsedSeconds(int startHour, int startMinute, int startSecond, int endHour, int endMinute,
                   int endSecond);

// What a run of one exercise measured.
struct RunMeasure {
  char letter = ' ';      // the directive letter of the run's kind
  int helpOfRun = 0;      // help the run added to the entry
  int itemCount = 0;      // 0 counts as 1
  int timeAllowance = 0;  // seconds
  int elapsed = 0;        // seconds
  bool escaped = false;   // the run was abandoned
};

// 1000 less the help share, a fifth of the seconds and the square root of the
// seconds beyond the allowance; never below 0; 0 when abandoned. Kinds with a
// fixed score (reading, the word list) always give it.
int32_t RunScore(const RunMeasure& m);

// The run's own help percentage: the help of the run over its items, at
// most 100 %.
int RunHelpPercent(const RunMeasure& m);

// The entry's help percentage after a run: the average over all passages of
// each run's percentage (help of the run over its items, at most 100 %). An
// abandoned run only counts when it makes the average worse.
// before: the percentage before the run; passages: including this run.
int HelpPercentage(int before, const RunMeasure& m, int passages);

// The score a result slot keeps: the run's score at the first passage, after
// that two thirds of the old score and one third of the new one.
int SlotScore(int oldScore, int passages, int32_t runScore);

// A scored run kept: the entry's time grows by the run's, its help becomes the
// new percentage, and the slot gets the entry's code, passages, help and time
// with the averaged score. m.helpOfRun is the entry's help less helpAtStart.
// Gives the run's score.
int32_t StoreRun(ExerciseEntry& entry, ResultSlot& slot, int helpAtStart, const RunMeasure& m);

}  // namespace ombi
