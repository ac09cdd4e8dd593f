/*
 * Drives the exercise runner directly on small lessons and checks what it writes to the exercise
 * entry, the result slot and the current exercise number. The routine finder is a parameter, so
 * one test can put in a routine that always reports an impossible exercise while the others use
 * the real table. Each scene sets the current record and exercise before calling the runner, which
 * works from them, and copies the results out for checking afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/ExerciseRunner.h"
#include "student/StudentContext.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// A routine whose material never fits.
RoutineResult NeverFits(Context& ctx, ExerciseCounts&, RunPlace) { return ExerciseImpossible(ctx); }
// Ignores the kind's letter, so whichever exercise the lesson names meets the same refusal.
ExerciseRoutine AllImpossible(char) { return NeverFits; }

// Holds copies, since the entry and slot are reached through the scene's context.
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
    ExerciseEntry& e = ctx.lesson.exercises.Entry(1);
    // The entry and the slot start with the same passages, help and time, so a change to just one
    // of them shows.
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
  // The earlier score counts once per earlier passage; a plain mean of 700 and 1000 would give
  // 850.
  EXPECT_EQ(r.slot.score, 800);  // (2 x 700 + 1000) / 3
  EXPECT_EQ(r.current, 2);
}

// A word list that runs up to the next exercise (one closing "*", as the
// editor writes it) must not make the sequence skip that exercise.
TEST(ExerciseRunner, TheExerciseAfterAPresetListIsPlayedInSequence) {
  // After the list, "c" takes Continuer and Enter passes the pause before the next exercise. Esc
  // then writes the rest of the reading at once, and the last Enter ends it.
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
  // The status line shows that exercise 2 was opened; the passage shows that it also ran to its
  // end and was counted once.
  EXPECT_EQ(second.passages, 1);
}

}  // namespace
}  // namespace ombi
