#include "student/ExerciseRunner.h"

#include <algorithm>
#include <string>

#include "shared/classroom/Scoring.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/classroom/StudentScreens.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/engine/PlayEntry.h"
#include "shared/lesson/Directive.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "student/HistoryKeeping.h"
#include "student/StudentContext.h"

namespace ombi {
namespace {

// The measures of the run in progress.
struct OpenRun {
  int startHour = 0, startMinute = 0, startSecond = 0;
  int helpAtStart = 0;
  long heldAtStart = 0;  // the platform's held time when the run began
  ExerciseCounts counts;
};

void StartRun(StudentContext& ctx, OpenRun& run, bool pauseFirst) {
  ExerciseEntry& e = ctx.lesson.exercises.Entry(ctx.engine.currentExercise);
  e.passages++;
  run.helpAtStart = e.help;
  // A text saved for F2 by an earlier exercise, or another lesson, is not this one's.
  ctx.engine.reviewEnabled = false;
  ShowStatusLine(ctx, ctx.student, true, false);
  // In a sequence the student sees the new exercise's title before it starts.
  if (pauseFirst) WaitAndClear(ctx);
  ReadTime(ctx, run.startHour, run.startMinute, run.startSecond);
  run.heldAtStart = ctx.platform.HeldMs();
  UpdateClock(ctx, true, kClockStart);
  run.counts = ExerciseCounts{};
}

void ScoreRun(StudentContext& ctx, OpenRun& run, char letter, bool escaped) {
  int h = 0, m = 0, s = 0;
  ReadTime(ctx, h, m, s);
  UpdateClock(ctx, true, kClockTimeOfDay);
  const int n = ctx.engine.currentExercise;
  ExerciseEntry& e = ctx.lesson.exercises.Entry(n);
  RunMeasure measure;
  measure.letter = letter;
  measure.elapsed = ElapsedSeconds(run.startHour, run.startMinute, run.startSecond, h, m, s);
  // Time the student could not see the exercise is not counted.
  measure.elapsed =
      std::max(0, measure.elapsed - static_cast<int>(HeldSecondsSince(ctx, run.heldAtStart)));
  measure.helpOfRun = int(e.help) - run.helpAtStart;
  measure.itemCount = run.counts.itemCount;
  measure.timeAllowance = run.counts.timeAllowance;
  measure.escaped = escaped;
  ShowStatusLine(ctx, ctx.student, true, true, RunFigures{measure.elapsed, measure.helpOfRun});
  StudentState& st = ctx.student;
  const int32_t score =
      StoreRun(e, st.record.Lesson(st.currentRecord).Slot(n), run.helpAtStart, measure);
  KeepInHistory(ctx, {.exercise = n,
                      .code = e.code,
                      .title = e.title,
                      .seconds = measure.elapsed,
                      .helpPercent = RunHelpPercent(measure),
                      .score = static_cast<int>(score),
                      .items = measure.itemCount,
                      .abandoned = escaped,
                      .passage = e.passages});
  // Marked at once, not only when the runner returns: a hang-up later in the
  // sequence must still write this result.
  st.resultsChanged = true;
}

// A run that ended impossible: the student never saw the exercise, so it
// counts no passage and the entry and slot keep what they held.
void CancelRun(StudentContext& ctx, OpenRun& run) {
  UpdateClock(ctx, true, kClockTimeOfDay);
  ExerciseEntry& e = ctx.lesson.exercises.Entry(ctx.engine.currentExercise);
  if (e.passages > 0) e.passages--;
  e.help = static_cast<uint16_t>(run.helpAtStart);
}

// "Continuer" or "Fin" between the exercises of a sequence; true to go on.
bool AskContinue(StudentContext& ctx) {
  DrawMenu(ctx, {button::kContinue, button::kEnd});
  for (;;) {
    const int choice = MenuSelect(ctx, {button::kContinue, button::kEnd});
    if (choice == button::kContinue) return true;
    if (choice == button::kEnd) return false;
  }
}

// Plays the current entry from its directive as one run, timed and scored;
// a run that ended impossible is cancelled.
EntryOutcome PlayAndScore(StudentContext& ctx, char letter, bool pauseFirst,
                          RoutineFinder findRoutine) {
  OpenRun run;
  StartRun(ctx, run, pauseFirst);
  const EntryOutcome played = PlayEntry(ctx, letter, RunPlace::Student, findRoutine, run.counts);
  if (played.end == EntryEnd::kUnknownKind || played.end == EntryEnd::kNoRoutine)
    FatalError(ctx, std::string("Erreur chargement exercice ") + played.last);
  if (played.end == EntryEnd::kImpossible)
    CancelRun(ctx, run);
  else
    ScoreRun(ctx, run, played.last, played.end == EntryEnd::kEscaped);
  return played;
}

// What follows an entry: in a sequence, "Continuer" or "Fin" before the next
// one; otherwise a pause, none after a reading or an Escape. An Escape before
// the last part of a free exercise ends the sequence. True to go on.
bool AfterEntry(StudentContext& ctx, const EntryOutcome& played, bool continuous) {
  const bool escaped = played.end == EntryEnd::kEscaped;
  bool goOn = continuous && !(escaped && played.nextInEntry);
  ClearBottomArea(ctx);
  if (goOn && played.next != 'Z')
    goOn = AskContinue(ctx);
  else if (played.last != 'A' && !escaped)
    WaitContinue(ctx);
  ClearWorkArea(ctx);
  return goOn;
}

// The end directive played: a pause, and the current exercise past it.
void EndOfLesson(StudentContext& ctx) {
  ctx.text.animationOn = true;
  ClearBottomArea(ctx);
  WaitContinue(ctx);
  ClearWorkArea(ctx);
  ++ctx.engine.currentExercise;
}

}  // namespace

void RunExercises(StudentContext& ctx, bool continuous, RoutineFinder findRoutine) {
  int& current = ctx.engine.currentExercise;
  std::string buffer;
  PrepareExercise(ctx, current);
  char letter = ReadDirective(ctx, buffer);
  for (bool first = true;; first = false) {
    ClearBottomArea(ctx);
    ClearWorkArea(ctx);
    if (letter == 'Z') {
      EndOfLesson(ctx);
      break;
    }
    const EntryOutcome played = PlayAndScore(ctx, letter, continuous && !first, findRoutine);
    const bool goOn = AfterEntry(ctx, played, continuous);
    ++current;
    if (!goOn || current > ctx.lesson.exercises.count) break;
    const ExerciseKind* done = FindKind(played.last);
    // After an impossible part the cursor may still be inside the entry.
    if (played.end == EntryEnd::kImpossible || (done && done->rewritesBlocks)) {
      PrepareExercise(ctx, current);
      letter = ReadDirective(ctx, buffer);
    } else {
      letter = played.next;
    }
  }
  ctx.student.resultsChanged = true;
}

}  // namespace ombi
