/*
 * Runs RunExercises on small lessons and checks which exercises are played, what a run adds to the
 * entries and result slots, and where currentExercise ends up. The routine finder is passed in, so
 * a test can replace the real routines with ones that fail or only show a line. The helpers set
 * the current record and exercise before the run and copy the outcome out inside the callback.
 * Scripted keys answer the pauses and questions, so they must come in the order of the waits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "student/ExerciseRunner.h"
#include "student/StudentContext.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// A routine whose material never fits.
RoutineResult NeverFits(Context& ctx, ExerciseCounts&, RunPlace) { return ExerciseImpossible(ctx); }
ExerciseRoutine AllImpossible(char) { return NeverFits; }

// Held by value, since the context with the live entry and slot is at hand only inside the scene's
// callback.
struct Played {
  ExerciseEntry entry;
  ResultSlot slot;
  int current = 0;
};

// Plays exercise 1 of a lesson of two readings, which the student has
// played twice before, with the routines of find.
Played PlayFirst(ScriptedPlatform& p, RoutineFinder find) {
  Played out;
  const std::vector<std::string> lesson{"Il pleut.", "*", "&A", "&A", "&Z"};
  const int rc = support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    // Entry and slot start with the same passages, help and time, so a run that changed just one
    // of them would show.
    ExerciseEntry& e = ctx.lesson.exercises.Entry(1);
    e.passages = 2;
    e.help = 10;
    e.time = 50;
    ResultSlot& slot = ctx.student.record.Lesson(1).Slot(1);
    slot.code = "A";
    slot.passages = 2;
    slot.help = 10;
    slot.time = 50;
    slot.score = 700;
    ctx.student.currentRecord = 1;
    ctx.engine.currentExercise = 1;
    // With false the runner returns after exercise 1, having moved currentExercise on to 2.
    RunExercises(ctx, false, find);
    out = {e, slot, ctx.engine.currentExercise};
  });
  EXPECT_EQ(rc, 0) << p.Report();
  return out;
}

TEST(ExerciseRunner, AnImpossibleRunCountsNoPassageAndKeepsTheResult) {
  ScriptedPlatform p{Script().Key("Enter")};
  const Played r = PlayFirst(p, AllImpossible);
  EXPECT_EQ(r.entry.passages, 2);
  EXPECT_EQ(r.entry.help, 10);
  EXPECT_EQ(r.entry.time, 50);
  EXPECT_EQ(r.slot.passages, 2);
  EXPECT_EQ(r.slot.score, 700);
  EXPECT_EQ(r.slot.help, 10);
  EXPECT_EQ(r.slot.time, 50);
  EXPECT_EQ(r.current, 2);  // the runner goes on past it
}

TEST(ExerciseRunner, ACompletedRunOfTheSameLessonIsScored) {
  ScriptedPlatform p{Script().Wait(2000).Key("Enter")};
  const Played r = PlayFirst(p, FindExerciseRoutine);
  EXPECT_EQ(r.entry.passages, 3);
  EXPECT_EQ(r.slot.passages, 3);
  // The slot keeps an average weighted by passages, not the last or best score, so one full score
  // lifts 700 only to 800.
  EXPECT_EQ(r.slot.score, 800);  // (2 x 700 + 1000) / 3
  EXPECT_EQ(r.current, 2);
}

// A word list that runs up to the next exercise (one closing "*", as the
// editor writes it) must not make the sequence skip that exercise.
TEST(ExerciseRunner, TheExerciseAfterAPresetListIsPlayedInSequence) {
  // "hat" completes the preset word "chat", "c" takes "Continuer" and the next Enter ends the
  // pause before the reading. Escape cuts the reading's slow display short.
  ScriptedPlatform p{Script()
                         .Type("hat")
                         .Key("Enter")
                         .Snap("after J")
                         .Type("c")
                         .Key("Enter")
                         .Key("Esc")
                         .Snap("reading")
                         .Key("Enter")};
  const std::vector<std::string> lesson{"Le chat dort.", "*", "&J", "0", "chat", "*", "&A", "&Z"};
  ExerciseEntry second;
  const int rc = support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    ctx.student.currentRecord = 1;
    ctx.engine.currentExercise = 1;
    RunExercises(ctx, true, FindExerciseRoutine);
    second = ctx.lesson.exercises.Entry(2);
  });
  ASSERT_EQ(rc, 0) << p.Report();
  EXPECT_TRUE(support::SnapshotOf(p, "after J").Contains("Continuer"));
  const std::string status = support::SnapshotOf(p, "reading").Row(1);
  EXPECT_NE(status.find(" 2 "), std::string::npos) << status;
  EXPECT_NE(status.find("LECTURE"), std::string::npos) << status;
  EXPECT_EQ(second.passages, 1);
}

// The parts of a free exercise as a routine of the tests: each shows the
// first line after its directive, and "stop" there is an Escape. A reading
// only shows that it ran.
RoutineResult ShowPart(Context& ctx, ExerciseCounts&, RunPlace place) {
  EXPECT_EQ(place, RunPlace::Student);
  // The runner must leave lineCursor just past the directive before it calls a routine, as the
  // part finds its text there.
  const std::string& line = ctx.lesson.lesson.Line(ctx.lesson.lineCursor);
  WriteAt(ctx, 1, 1, "partie " + line);
  // Returns without waiting for a key, so a pause seen after a part comes from the runner.
  return line == "stop" ? RoutineResult::Abandoned : RoutineResult::Completed;
}
RoutineResult ShowReading(Context& ctx, ExerciseCounts&, RunPlace) {
  WriteAt(ctx, 1, 1, "lecture");
  WaitContinue(ctx);
  return RoutineResult::Completed;
}
ExerciseRoutine PartsAndReading(char letter) {
  return letter == 'X' ? ShowPart : letter == 'A' ? ShowReading : nullptr;
}

struct Sequence {
  ExerciseEntry first, second;
  int current = 0;
};

Sequence RunFromFirst(ScriptedPlatform& p, const std::vector<std::string>& lesson,
                      bool continuous) {
  Sequence out;
  const int rc = support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    // The two &X parts ahead of the reading count as one exercise, so the lessons given here hold
    // two exercises, not three.
    EXPECT_EQ(ctx.lesson.exercises.count, 2);
    ctx.student.currentRecord = 1;
    ctx.engine.currentExercise = 1;
    RunExercises(ctx, continuous, PartsAndReading);
    out = {ctx.lesson.exercises.Entry(1), ctx.lesson.exercises.Entry(2),
           ctx.engine.currentExercise};
  });
  EXPECT_EQ(rc, 0) << p.Report();
  return out;
}

TEST(ExerciseRunner, TheKeysOfAFreeExerciseArePlayedAsOneRunWithAPauseAfterEach) {
  ScriptedPlatform p{Script().Snap("1").Key("Enter").Snap("2").Key("Enter").Snap("end")};
  const Sequence r =
      RunFromFirst(p, {"Le chat.", "*", "&X", "un", "*", "&X", "deux", "*", "&A", "&Z"}, false);
  // ShowPart writes at 1, 1 of its window, which is column 2, row 3 of the screen.
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "1").Text(2, 3, 20)), "partie un");
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "2").Text(2, 3, 20)), "partie deux");
  EXPECT_TRUE(support::SnapshotOf(p, "2").Contains("[ENTREE]"));
  EXPECT_EQ(r.first.passages, 1);
  // Outside a continuous run the reading is left unplayed, although currentExercise already points
  // to it.
  EXPECT_EQ(r.second.passages, 0);
  EXPECT_EQ(r.current, 2);
}

TEST(ExerciseRunner, EscapeBeforeTheLastPartOfAFreeExerciseEndsTheSequence) {
  // No keys are needed: "stop" returns at once, and neither a pause nor a question may follow it.
  ScriptedPlatform p{Script()};
  const Sequence r =
      RunFromFirst(p, {"Le chat.", "*", "&X", "stop", "*", "&X", "deux", "*", "&A", "&Z"}, true);
  EXPECT_FALSE(p.Current().Contains("Continuer"));
  EXPECT_EQ(r.first.passages, 1);
  EXPECT_EQ(r.second.passages, 0);
  EXPECT_EQ(r.current, 2);
}

TEST(ExerciseRunner, EscapeInTheLastPartOfAFreeExerciseAsksToGoOn) {
  // The first Enter ends the pause after "un". Escape in the last part still leads to the
  // question, which "c" accepts; the last Enter answers ShowReading's own wait.
  ScriptedPlatform p{
      Script().Key("Enter").Snap("asked").Type("c").Key("Enter").Snap("reading").Key("Enter")};
  const Sequence r =
      RunFromFirst(p, {"Le chat.", "*", "&X", "un", "*", "&X", "stop", "*", "&A", "&Z"}, true);
  EXPECT_TRUE(support::SnapshotOf(p, "asked").Contains("Continuer"));
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "reading").Text(2, 3, 20)), "lecture");
  EXPECT_EQ(r.first.passages, 1);
  EXPECT_EQ(r.second.passages, 1);
  // After the last exercise currentExercise stands one past the count: 3 in a lesson of 2.
  EXPECT_EQ(r.current, 3);
}

// A last part with no line of its own still belongs to its exercise: the
// reading after it is the next exercise, played in its turn.
TEST(ExerciseRunner, AnEmptyLastPartOfAFreeExerciseIsPlayedInItsExercise) {
  ScriptedPlatform p{
      Script().Snap("1").Key("Enter").Snap("2").Type("c").Key("Enter").Snap("reading").Key(
          "Enter")};
  const Sequence r = RunFromFirst(p, {"Le chat.", "*", "&X", "un", "*", "&X", "&A", "&Z"}, true);
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "1").Text(2, 3, 20)), "partie un");
  // With no line of its own, the part finds the cursor on the next directive and shows "&A". The
  // runner must still start exercise 2 from that same line.
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "2").Text(2, 3, 20)), "partie &A");
  EXPECT_TRUE(support::SnapshotOf(p, "2").Contains("Continuer"));
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(p, "reading").Text(2, 3, 20)), "lecture");
  EXPECT_EQ(r.first.passages, 1);
  EXPECT_EQ(r.second.passages, 1);
  EXPECT_EQ(r.current, 3);
}

}  // namespace
}  // namespace ombi
