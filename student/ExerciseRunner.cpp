#include "student/ExerciseRunner.h"

#include <algorithm>
#include <string>

#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/Directive.h"
#include "shared/lesson/ExerciseCatalogue.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "student/HistoryKeeping.h"
#include "student/Scoring.h"
#include "student/StudentButtons.h"
#include "student/StudentContext.h"
#include "student/StudentScreens.h"

namespace ombi {
namespace {

// The measures of the run in progress.
struct OpenRun {
  bool open = false;  // a passage was counted and not yet scored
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
  ShowStatusLine(ctx, true, false);
  // In a sequence the student sees the new exercise's title before it starts.
  if (pauseFirst) WaitAndClear(ctx);
  ReadTime(ctx, run.startHour, run.startMinute, run.startSecond);
  run.heldAtStart = ctx.platform.HeldMs();
  UpdateClock(ctx, true, kClockStart);
  run.counts = ExerciseCounts{};
  run.open = true;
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
  ShowStatusLine(ctx, true, true, RunFigures{measure.elapsed, measure.helpOfRun});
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
  run.open = false;
}

// A run that ended impossible: the student never saw the exercise, so it
// counts no passage and the entry and slot keep what they held.
void CancelRun(StudentContext& ctx, OpenRun& run) {
  UpdateClock(ctx, true, kClockTimeOfDay);
  ExerciseEntry& e = ctx.lesson.exercises.Entry(ctx.engine.currentExercise);
  if (e.passages > 0) e.passages--;
  e.help = static_cast<uint16_t>(run.helpAtStart);
  run.open = false;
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

}  // namespace

void PrepareExercise(StudentContext& ctx, int n) {
  ctx.lesson.lineCursor = 1;
  BuildWordTable(ctx);
  ctx.lesson.lineCursor = ExerciseFirstLine(ctx.lesson.lesson, ctx.lesson.exercises, n);
}

void RunExercises(StudentContext& ctx, bool continuous, RoutineFinder findRoutine) {
  const ExerciseList& list = ctx.lesson.exercises;
  int& current = ctx.engine.currentExercise;
  const bool asked = continuous;
  bool endOfLesson = false, freeRun = false;
  char previous = ' ';
  std::string buffer;
  OpenRun run;

  PrepareExercise(ctx, current);
  char letter = ReadDirective(ctx, buffer);
  do {
    ClearBottomArea(ctx);
    ClearWorkArea(ctx);
    if (!freeRun && letter != 'Z') StartRun(ctx, run, continuous && previous != ' ');
    ctx.text.animationOn = true;
    ctx.answer.escaped = false;

    bool escaped = false, impossible = false;
    if (letter == 'Z') {
      endOfLesson = true;
      continuous = false;
      freeRun = false;
    } else {
      const ExerciseKind* kind = FindKind(letter);
      const ExerciseRoutine routine = findRoutine(letter);
      if (!kind || !routine) FatalError(ctx, std::string("Erreur chargement exercice ") + letter);
      const RoutineResult result = routine(ctx, run.counts, RunPlace::Student);
      escaped = ctx.answer.escaped || result == RoutineResult::Abandoned;
      impossible = result == RoutineResult::Impossible;
      if (kind->freeRun) {
        // The directives of a merged free exercise follow one another as one run.
        freeRun = !escaped;
        continuous = !escaped;
      }
      if (impossible) {
        // The rest of the entry is not played.
        freeRun = false;
        continuous = asked;
      }
    }

    previous = letter;
    letter = ReadDirective(ctx, buffer);
    if (ctx.lesson.lineCursor >= ExerciseFirstLine(ctx.lesson.lesson, list, current + 1)) {
      freeRun = false;
      continuous = asked;
    }
    // Only a run that was started is scored (a lone end directive is not).
    if ((endOfLesson || !freeRun) && run.open) {
      if (impossible)
        CancelRun(ctx, run);
      else
        ScoreRun(ctx, run, previous, escaped);
    }

    ClearBottomArea(ctx);
    if (continuous && letter != 'Z' && !freeRun) {
      if (!AskContinue(ctx)) continuous = false;
    } else if (previous != 'A' && !escaped) {
      WaitContinue(ctx);
    }
    ClearWorkArea(ctx);
    if (!freeRun) {
      ++current;
      const ExerciseKind* done = FindKind(previous);
      // After an impossible part the cursor may still be inside the entry.
      if (continuous && current <= list.count && (impossible || (done && done->rewritesBlocks))) {
        PrepareExercise(ctx, current);
        letter = ReadDirective(ctx, buffer);
      }
    }
  } while (continuous && current <= list.count && !endOfLesson);
  ctx.student.resultsChanged = true;
}

}  // namespace ombi
