/*
 * Runs lesson code on the headless platform and reads back what it did. RunRoutine opens a scene,
 * whose context StartScene fills; PrepareRoutine then reads the directive, and its letter selects
 * the routine to run. The other helpers check snapshots and tones or build strings.
 */
#include "tests/support/Scenario.h"

#include <gtest/gtest.h>

#include "shared/classroom/StudentButtons.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseDispatch.h"
#include "shared/lesson/Directive.h"
#include "shared/lesson/Startup.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "student/ExerciseRunner.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace support {

void StartScene(Context& ctx, const std::vector<std::string>& lesson) {
  RunStartup(ctx);
  InitMouseAndCursor(ctx);
  DefineStudentButtons(ctx);
  // Without lines, the lesson stays as the start-up left it, for bodies that load their own.
  if (!lesson.empty()) {
    ctx.lesson.lesson = LessonOf(lesson);
    BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
  }
  ctx.lesson.lineCursor = 1;
}

char PrepareRoutine(StudentContext& ctx, int exercise) {
  ctx.engine.currentExercise = exercise;
  PrepareExercise(ctx, exercise);
  std::string buffer;
  const char letter = ReadDirective(ctx, buffer);
  ClearBottomArea(ctx);
  ClearWorkArea(ctx);
  ctx.text.animationOn = true;
  return letter;
}

RoutineRun RunRoutine(ScriptedPlatform& p, const std::vector<std::string>& lesson, int exercise,
                      RunPlace place) {
  RoutineRun run;
  RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    const char letter = PrepareRoutine(ctx, exercise);
    run.result = RunExerciseRoutine(ctx, letter, run.counts, place);
    // An exercise number outside the list has no entry to read, so help stays 0.
    if (exercise >= 1 && exercise <= ctx.lesson.exercises.count)
      run.help = ctx.lesson.exercises.Entry(exercise).help;
    run.returned = true;
  });
  return run;
}

RoutineRun ExpectImpossible(const std::vector<std::string>& lesson) {
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, lesson);
  // Checked first, since a run cut short still holds the default result and would fail the checks
  // below misleadingly.
  if (!run.returned) {
    ADD_FAILURE() << "the routine did not return\n" << p.Report();
    return run;
  }
  EXPECT_EQ(run.result, RoutineResult::Impossible);
  EXPECT_TRUE(p.Current().Contains("Exercice impossible ...")) << p.Report();
  return run;
}

std::unique_ptr<ScriptedPlatform> Keyboard(Script s) {
  auto p = std::make_unique<ScriptedPlatform>(std::move(s));
  p->SetMousePresent(false);
  return p;
}

bool AllAttr(const Snapshot& s, int col, int row, int len, uint8_t attr) {
  for (int c = col; c < col + len; ++c)
    if (s.Attr(c, row) != attr) return false;
  return true;
}

const Snapshot& SnapshotOf(const ScriptedPlatform& p, std::string_view label) {
  // If a label was used twice, the earliest snapshot wins.
  for (const Snapshot& s : p.Snapshots())
    if (s.label == label) return s;
  ADD_FAILURE() << "no snapshot " << label;
  // Static because the caller gets a reference, which must outlive this call.
  static const Snapshot kNone;
  return kNone;
}

int TonesPlayed(const ScriptedPlatform& p) {
  int n = 0;
  // Only the closing silences count: 440, 0, 880, 0 hertz gives 2.
  for (const ToneEvent& t : p.Tones()) n += t.hertz == 0;
  return n;
}

std::string Words(std::string_view word, int n) {
  std::string s;
  // The blank goes before each word but the first: "le" with n = 3 gives "le le le", and n = 0
  // gives an empty string.
  for (int i = 0; i < n; ++i) (s += i > 0 ? " " : "") += word;
  return s;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace support
}  // namespace ombi
