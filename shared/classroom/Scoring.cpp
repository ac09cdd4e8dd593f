/*
 * Works out what a finished run is worth and folds it into the student's entry and result slot.
 * StoreRun is the one function that changes anything; the others compute from their arguments. It
 * reads entry.passages without raising it, so the caller must have counted the run already.
 */
#include "shared/classroom/Scoring.h"

#include <algorithm>
#include <cmath>

#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/ExerciseList.h"

namespace ombi {

long RoundHalfAway(double x) { return std::lround(x); }

int ElapsedSeconds(int startHour, int startMinute, int startSecond, int endHour, int endMinute,
                   int endSecond) {
  // From 23:59:50 to 00:00:10 this gives 1 hour, and 3600 - 3540 - 40 leaves 20 seconds.
  int hours = endHour >= startHour ? endHour - startHour : 24 - startHour + endHour;
  return hours * 3600 + (endMinute - startMinute) * 60 + (endSecond - startSecond);
}

namespace {

int Items(const RunMeasure& m) { return m.itemCount == 0 ? 1 : m.itemCount; }

}  // namespace

int32_t RunScore(const RunMeasure& m) {
  const ExerciseKind* k = FindKind(m.letter);
  // Tested before the abandoned case, so a fixed score is given even then; a letter without a kind
  // goes on to the computed score.
  if (k && k->fixedScore >= 0) return k->fixedScore;
  if (m.escaped) return 0;
  // With help 2 over 10 items, 100 seconds and an allowance of 64: 1000 - 200 - 20 - 6 = 774. The
  // first two divisions drop fractions; the root is rounded.
  int32_t score = 1000 - static_cast<int32_t>(m.helpOfRun) * 1000 / Items(m);
  score -= m.elapsed / 5;
  if (m.elapsed > m.timeAllowance)
    score -= static_cast<int32_t>(RoundHalfAway(std::sqrt(double(m.elapsed - m.timeAllowance))));
  return std::max<int32_t>(score, 0);
}

namespace {

double RunShare(const RunMeasure& m) {
  int items = Items(m);
  // A run cannot use more than all its items' help: 100 % at most.
  int help = std::clamp(m.helpOfRun, 0, std::max(items, 0));
  return items > 0 ? double(help) / items * 100.0 : 0.0;
}

}  // namespace

int RunHelpPercent(const RunMeasure& m) { return static_cast<int>(RoundHalfAway(RunShare(m))); }

int HelpPercentage(int before, const RunMeasure& m, int passages) {
  const double r = RunShare(m);
  if (m.escaped && r < before) return before;
  if (passages < 1) passages = 1;
  // The old average is weighted by the earlier passages: 20 before, a run of 50 and passage 3 give
  // (50 + 40) / 3 = 30.
  return static_cast<int>(RoundHalfAway((r + double(before) * (passages - 1)) / passages));
}

int SlotScore(int oldScore, int passages, int32_t runScore) {
  if (passages <= 1) return static_cast<int>(runScore);
  // An old score of 600 and a run of 900 give (1200 + 900) / 3 = 700.
  return static_cast<int>(RoundHalfAway((2.0 * oldScore + runScore) / 3.0));
}

int32_t StoreRun(ExerciseEntry& entry, ResultSlot& slot, int helpAtStart, const RunMeasure& m) {
  // The slot holds a signed 16-bit time: it stops growing at its largest value.
  entry.time =
      static_cast<uint16_t>(std::clamp(int(entry.time) + std::max(m.elapsed, 0), 0, 32767));
  const int32_t score = RunScore(m);
  // Must precede the copy into slot.help. The average uses the entry's full passage count, while
  // the slot's count stops at 255 to fit its byte.
  entry.help = static_cast<uint16_t>(HelpPercentage(helpAtStart, m, entry.passages));
  slot.code = entry.code;
  slot.passages = static_cast<uint8_t>(std::min<int>(entry.passages, 255));
  slot.help = static_cast<int16_t>(entry.help);
  slot.time = static_cast<int16_t>(entry.time);
  // Reads the slot's old score before replacing it, and relies on slot.passages set above: at the
  // first passage whatever the slot held is ignored.
  slot.score = static_cast<int16_t>(SlotScore(slot.score, slot.passages, score));
  return score;
}

}  // namespace ombi
