#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/Cp850.h"
#include "student/ExerciseRunner.h"
#include "student/StudentProgram.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::StudentDirTest;

// An empty filter keeps all rows. A read that fails is reported with its reason, and the caller
// then sees an empty list.
std::vector<HistoryRun> AllRuns() {
  std::vector<HistoryRun> runs;
  std::string problem;
  EXPECT_EQ(ReadHistoryRuns(kHistoryFileName, {}, runs, problem), HistoryRead::Read) << problem;
  return runs;
}

// Stand-ins for the kinds, so that each run ends as the test needs: B is
// abandoned, C never fits, and each part of a free exercise asks for one
// help out of two items.
RoutineResult Done(Context&, ExerciseCounts& c, RunPlace) {
  // With no help asked and no time passed, a completed run scores the full 1000 whatever its item
  // count.
  c.itemCount = 999;
  return RoutineResult::Completed;
}
// Sets an item count but does not complete, so the row must show the 7 items beside a score of 0.
RoutineResult Abandon(Context&, ExerciseCounts& c, RunPlace) {
  c.itemCount = 7;
  return RoutineResult::Abandoned;
}
RoutineResult NeverFits(Context& ctx, ExerciseCounts&, RunPlace) { return ExerciseImpossible(ctx); }
// Adds to the counts instead of setting them, because the parts of one free exercise share them.
// Two parts give 4 items, 2 helps and 6 seconds on the virtual clock.
RoutineResult FreePart(Context& ctx, ExerciseCounts& c, RunPlace) {
  c.itemCount += 2;
  c.timeAllowance += 60;
  ctx.lesson.exercises.Entry(ctx.engine.currentExercise).help += 1;
  ctx.platform.Delay(3000);
  return RoutineResult::Completed;
}
ExerciseRoutine StandIns(char letter) {
  switch (letter) {
    case 'B':
      return Abandon;
    case 'C':
      return NeverFits;
    case 'X':
      return FreePart;
    default:
      return Done;
  }
}

class RunHistoryTest : public StudentDirTest {};

TEST_F(RunHistoryTest, EachScoredRunIsOneRowAndAnImpossibleOneNone) {
  // 1 reading, 2 abandoned, 3 a free exercise of two parts, 4 impossible, 5 reading.
  const std::vector<std::string> lesson{"Il pleut.", "*", "&A", "&B", "&X", "a",
                                        "&X",        "b", "&C", "&A", "&Z"};
  ScriptedPlatform p{Script().Key("Enter").Key("Enter").Key("Enter").Key("Enter")};
  const int rc = support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    ctx.student.name = Cp("ZOÉ");
    ctx.student.lessonName = "PLUIE";
    // The results go to the first lesson entry of the student's record.
    ctx.student.currentRecord = 1;
    for (int n = 1; n <= 5; ++n) {
      ctx.engine.currentExercise = n;
      RunExercises(ctx, false, StandIns);
    }
  });
  ASSERT_EQ(rc, 0) << p.Report();

  const std::vector<HistoryRun> runs = AllRuns();
  // Five exercises are run but the fourth never fits, so the fourth row belongs to exercise 5.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].at, "2026-03-05 10:05:00");
  EXPECT_EQ(runs[0].student, Cp("ZOÉ"));
  EXPECT_EQ(runs[0].lesson, "PLUIE");
  struct Row {
    int exercise;
    const char* code;
    int seconds, help, score, items;
    bool abandoned;
  };
  // For exercise 3, 2 helps out of 4 items is 50 % and costs 500 points; 6 seconds cost 6 / 5 = 1
  // point in whole numbers, which leaves 499.
  const Row want[] = {
      {1, "A", 0, 0, 1000, 999, false},
      {2, "B", 0, 0, 0, 7, true},
      {3, "X", 6, 50, 1000 - 500 - 1, 4, false},  // one run: both parts' items, help and time
      {5, "A", 0, 0, 1000, 999, false},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].exercise, want[i].exercise);
    EXPECT_EQ(runs[i].code, want[i].code);
    EXPECT_EQ(runs[i].seconds, want[i].seconds);
    EXPECT_EQ(runs[i].helpPercent, want[i].help);
    EXPECT_EQ(runs[i].score, want[i].score);
    EXPECT_EQ(runs[i].items, want[i].items);
    EXPECT_EQ(runs[i].abandoned, want[i].abandoned);
    // Each exercise was played once, so the two LECTURE rows do not count as two passages of the
    // same one.
    EXPECT_EQ(runs[i].passage, 1);
  }
  EXPECT_EQ(runs[2].title, "DIVERS");
}

// Fifty pupils' programs finishing at the same moment: every row is kept.
TEST_F(RunHistoryTest, FiftyWritersAtOnceKeepFiftyRows) {
  constexpr int kWriters = 50;
  // A pipe used as a starting gate: nothing is written to it, and a read on it blocks until the
  // last writing end is closed.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kWriters; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Each child must drop its own copy of the writing end, or its read would wait for ever on a
      // pipe that it holds open itself.
      close(gate[1]);
      char c;
      while (read(gate[0], &c, 1) > 0) {
      }  // the gate opens for all when the parent closes it
      HistoryRun run;
      run.at = "2026-03-05 10:05:00";
      run.student = "P" + std::to_string(i);
      run.lesson = "FABLE";
      run.exercise = 1;
      run.code = "A";
      run.score = 1000;
      std::string problem;
      // Leaves at once with _exit, so the child does not run the exit handlers or flush the
      // buffers copied from the test program.
      _exit(AppendHistoryRun(kHistoryFileName, run, problem) ? 0 : 1);
    }
    children.push_back(pid);
  }
  close(gate[0]);
  // Closing the parent's writing end lets the waiting reads return 0, and the children start
  // appending together.
  close(gate[1]);
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Each child writes under its own name, so fifty distinct names mean that no row was lost.
  std::set<std::string> students;
  for (const HistoryRun& r : AllRuns()) students.insert(r.student);
  EXPECT_EQ(students.size(), std::size_t{kWriters});
}

TEST_F(RunHistoryTest, TheFilterKeepsOneStudentOneLessonAndTheDaysSince) {
  const char* const rows[][3] = {{"2026-03-04 09:00:00", "ANNA", "FABLE"},
                                 {"2026-03-05 09:00:00", "ANNA", "GARE"},
                                 {"2026-03-05 10:00:00", "BOB", "FABLE"},
                                 {"2026-03-06 08:00:00", "ANNA", "FABLE"}};
  for (const auto& r : rows) {
    HistoryRun run;
    run.at = r[0];
    run.student = r[1];
    run.lesson = r[2];
    std::string problem;
    ASSERT_TRUE(AppendHistoryRun(kHistoryFileName, run, problem)) << problem;
  }
  std::vector<HistoryRun> runs;
  std::string problem;
  // The first row is a day too early, the second is another lesson and the third another student,
  // so the last row alone meets the three conditions.
  ASSERT_EQ(ReadHistoryRuns(kHistoryFileName, {"ANNA", "FABLE", "2026-03-05"}, runs, problem),
            HistoryRead::Read);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].at, "2026-03-06 08:00:00");
  runs.clear();
  // An absent file has its own answer, distinct from a history that was read and held no rows.
  EXPECT_EQ(ReadHistoryRuns("NONE.DB", {}, runs, problem), HistoryRead::Missing);
  EXPECT_FALSE(std::filesystem::exists("NONE.DB"));  // a reader never creates it
}

// Whole runs of ombi: MARIE reads two exercises of three and leaves.
class HistoryInOmbi : public StudentDirTest {
 protected:
  // Title, name and lesson come first. The "c" starts the sequence, and the next one answers
  // "Continuer" after the first reading; the two "f" end the sequence and then the program, which
  // asks for the class. Each reading lasts 400 ms, under one second, so no points are lost for
  // time.
  std::unique_ptr<support::NotingPlatform> TwoReadings() {
    WriteLesson("FABLE.OMD", 3);
    Script s;
    s.Key("Enter").Type("marie").Key("Enter").Key("Enter");
    s.Type("c").Wait(400).Key("Esc").Key("Enter");
    s.Type("c").Key("Enter").Wait(400).Key("Esc").Key("Enter");
    s.Type("f").Type("f").Type("CM1").Key("Enter").Key("Enter");
    auto p = std::make_unique<support::NotingPlatform>(std::move(s));
    p->Run(RunStudentProgram);
    return p;
  }
};

TEST_F(HistoryInOmbi, RunsAreKeptBesideTheResults) {
  auto p = TwoReadings();
  ASSERT_TRUE(p->Exited()) << p->Report();
  const std::vector<HistoryRun> runs = AllRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].student, "MARIE");
  EXPECT_EQ(runs[0].lesson, "FABLE");
  // The second reading is stored as exercise 2 and not as a repeat of the first.
  EXPECT_EQ(runs[1].exercise, 2);
  EXPECT_EQ(runs[1].title, "LECTURE");
}

// A history that cannot be written: the results and best scores as before,
// and one notice however many runs follow.
TEST_F(HistoryInOmbi, AnUnusableHistoryIsTurnedOffWithOneNotice) {
  const std::string notice = "Historique arr\xC3\xAAt\xC3\xA9 : OMBI.DB";
  struct Case {
    const char* what;
    void (*make)();
  };
  const Case cases[] = {
      {"damaged", [] { support::WriteBytes(kHistoryFileName, std::string(4096, 'x')); }},
      {"a directory", [] { std::filesystem::create_directory(kHistoryFileName); }},
      {"another program's",
       [] {
         // Builds a genuine history under another name first, so that the file is well formed and
         // differs from a usable one by its mark alone.
         HistoryRun run;
         std::string problem;
         AppendHistoryRun("OTHER", run, problem);
         std::filesystem::rename("OTHER", kHistoryFileName);
         // Not ours once its mark is gone and it holds tables.
         support::WriteBytes(kHistoryFileName, [] {
           // The bytes are read while the argument is worked out, before WriteBytes opens the same
           // file for writing.
           std::string b = support::ReadBytes(kHistoryFileName);
           // Four bytes replace four, so the file keeps its size and the rest of its layout.
           b.replace(68, 4, std::string(4, '\0'));
           return b;
         }());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all, because the case before may have left a directory here. The results and scores
    // go as well, so that what is checked below was written by this pass.
    std::filesystem::remove_all(kHistoryFileName);
    std::filesystem::remove("MARIE.ELV");
    std::filesystem::remove("OMBI.SCO");
    c.make();
    auto p = TwoReadings();
    ASSERT_TRUE(p->Exited()) << p->Report();
    int shown = 0;
    // The comparison adds 1 for a match. Two runs follow the failure, so a count of 1 shows that
    // the second stayed silent.
    for (const std::string& n : p->notes) shown += n == notice;
    EXPECT_EQ(shown, 1);
    StudentRecord r;
    ASSERT_TRUE(DecodeStudentRecord(ReadBytes("MARIE.ELV"), r));
    // Slot 2 belongs to the second reading, played after the history was turned off, so results
    // are still saved from then on.
    EXPECT_EQ(r.Lesson(1).Slot(2).score, 1000);
    // The best score line holds the name, the class, the clock's date and 1000 + 1000 for the two
    // readings.
    EXPECT_EQ(ReadBytes("OMBI.SCO").substr(8, 24), "MARIE   CM1 5. 3.26 2000");
  }
}

}  // namespace
}  // namespace ombi
