// The scenario support itself: the fresh context it gives and the routine
// run as the student's runner runs it.
#include <gtest/gtest.h>

#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::RunScene;
using support::SnapshotOf;
using support::TrimRight;

// The example at the top of Scenario.h.
TEST(ScenarioSupport, TheReadingOfTheExample) {
  ScriptedPlatform p{Script().Wait(300).Key("Esc").Snap("text").Key("Enter")};
  const RoutineRun run = RunRoutine(p, {"Il pleut.", "*", "&A", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 999);
  EXPECT_EQ(TrimRight(SnapshotOf(p, "text").Row(3)), " Il pleut.");
  EXPECT_EQ(TrimRight(p.Current().Row(3)), "");  // the screen once the routine returned
}

TEST(ScenarioSupport, RunsTheChosenExerciseAfterItsDirective) {
  // Exercise 2 is the word list: it shows the words of the main text only.
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, {"Le chat dort.", "*", "&A", "&Y", "&Z"}, 2);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_TRUE(p.Current().Contains("chat"));
  EXPECT_FALSE(p.Current().Contains("LECTURE"));
}

TEST(ScenarioSupport, AFreshContextHasTheOptionsTheLessonAndItsList) {
  ScriptedPlatform p{Script(), {"s"}};
  int count = 0, cursor = 0, capacity = 0;
  bool silent = false;
  std::string line;
  const int rc = RunScene(p, {"Il pleut.", "*", "&A", "&Y"}, [&](Context& ctx) {
    silent = ctx.settings.silentMode;
    capacity = ctx.settings.blockCapacity;
    count = ctx.lesson.exercises.count;
    cursor = ctx.lesson.lineCursor;
    line = ctx.lesson.lesson.Line(5);  // the end directive the list builder appends
  });
  EXPECT_EQ(rc, 0) << p.Report();
  EXPECT_TRUE(silent);
  EXPECT_EQ(capacity, 10);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(line, "&Z");
}

}  // namespace
}  // namespace ombi
