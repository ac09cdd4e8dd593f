/*
 * Checks how three programs treat saved results whose exercises have moved within the lesson.
 * SetUp writes the lesson, MARIE's record and her best score into a temporary directory; then the
 * student program, the viewer and the results tool run on those files. A slot counts for an
 * exercise when their codes agree at the same place, so the stale results must show as not done
 * while the student's file stays as it was.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/results/ResultsTool.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "viewer/ViewerProgram.h"

namespace ombi {
namespace {

using support::Record;
using support::SnapshotOf;
using support::TrimRight;

// MARIE read exercise 1 (LECTURE) of FABLE, then the teacher deleted that
// exercise: the lesson now begins with LISTE DES MOTS.
class MovedSlots : public support::TempDirTest {
 protected:
  void SetUp() override {
    // The base class goes first because the files below are written under relative names and
    // belong in its temporary directory.
    TempDirTest::SetUp();
    support::WriteLessonLines("FABLE.OMD",
                              {"Le corbeau et le renard.", "*", "&Y", "&A Relire", "&Z", "fin"});
    StudentRecord r;
    // The slots hold codes A, Y, A while the lesson now has Y, A. Slot 1 therefore faces Y, slot 2
    // faces A, and slot 3 has no exercise opposite it.
    r.Lesson(1) =
        Record("FABLE", true, {{"A", 1, 0, 30, 1000}, {"Y", 0, 0, 0, 0}, {"A", 0, 0, 0, 0}});
    // These bytes are kept to show later that a program left the file untouched.
    marie_ = EncodeStudentRecord(r);
    ASSERT_TRUE(WriteFileAtomically(StudentFileName("MARIE"), marie_));
    ASSERT_EQ(CommitBestScore(kScoreFileName, "FABLE", "MARIE", "6A", 1000, " 5. 3.26", true),
              CommitResult::Changed);
  }

  // Returns what the tool prints on its normal output; its error text appears only if the exit
  // code is not 0.
  static std::string Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunResultsTool(args, out, err), 0) << err.str();
    return out.str();
  }

  std::string marie_;
};

TEST_F(MovedSlots, TheStudentProgramShowsTheExerciseAtTheOldPlaceNotDoneAndKeepsTheSlot) {
  ScriptedPlatform p(Script().Key("Enter").Type("marie").Key("Enter").Snap("menu").Type("f"));
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  const Snapshot& menu = SnapshotOf(p, "menu");
  EXPECT_EQ(TrimRight(menu.Text(2, 4, 78)),
            "  1 : LISTE DES MOTS          -         -        -:-         -");
  EXPECT_EQ(menu.Text(66, 24, 11), " Commencer ");  // nothing done yet
  // Showing the exercise as not done must not clear slot 1, so the file is compared byte for byte
  // after the program has ended.
  EXPECT_EQ(ReadBytes("MARIE.ELV"), marie_);
}

// Every slot has a passage, but two face other exercises now: the lesson is
// not complete, and opens at once instead of the lesson picker.
TEST_F(MovedSlots, ALessonWhoseResultsMovedIsNotComplete) {
  StudentRecord r;
  r.Lesson(1) =
      Record("FABLE", true, {{"A", 1, 0, 30, 1000}, {"Y", 1, 0, 5, 1000}, {"A", 1, 0, 9, 1000}});
  ASSERT_TRUE(WriteFileAtomically(StudentFileName("MARIE"), EncodeStudentRecord(r)));
  ScriptedPlatform p(Script().Key("Enter").Type("marie").Key("Enter").Snap("menu").Type("f"));
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  const Snapshot& menu = SnapshotOf(p, "menu");
  EXPECT_FALSE(menu.Contains("Sélectionner la leçon"));
  EXPECT_EQ(TrimRight(menu.Text(2, 4, 78)),
            "  1 : LISTE DES MOTS          -         -        -:-         -");
}

TEST_F(MovedSlots, TheViewerShowsItNotDone) {
  Script s;
  // The click on the bottom row leads from the detail view to the Global view, where the lesson's
  // total is read.
  s.Key("Enter").Type("E").Key("Enter").Snap("detail").Click(63, 24).Snap("global").Type("F");
  ScriptedPlatform p(std::move(s));
  p.Run(RunViewerProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  const Snapshot& d = SnapshotOf(p, "detail");
  EXPECT_EQ(TrimRight(d.Text(2, 4, 78)),
            "  1 : LISTE DES MOTS          -         -        -:-         -");
  EXPECT_EQ(TrimRight(d.Text(2, 5, 78)),
            "  2 : Relire                  -         -        -:-         -");
  // The lesson's total in the Global view counts it as the results tool does.
  EXPECT_EQ(SnapshotOf(p, "global").Text(31, 8, 20), " FABLE            0 ");
}

TEST_F(MovedSlots, TheResultsToolCountsItNotDone) {
  // The best-scores file still gives MARIE 1000 for FABLE, but the total comes from matching slots
  // and is 0. The exercise count is the lesson's two, not the record's three.
  EXPECT_EQ(Tool({"totals"}),
            "student,lesson,record,current,total,done,exercises,time_seconds,best_place,source\r\n"
            "MARIE,FABLE,1,yes,0,0,2,0,1,file\r\n");
  // The first two rows take their codes from the lesson, Y and A, not from the slots facing them.
  // The third slot still gets a row, although the lesson has no third exercise.
  EXPECT_EQ(Tool({"csv"}),
            "student,lesson,record,exercise,code,title,passages,help_percent,time_seconds,score,"
            "current\r\n"
            "MARIE,FABLE,1,1,Y,LISTE DES MOTS,0,0,0,0,yes\r\n"
            "MARIE,FABLE,1,2,A,Relire,0,0,0,0,yes\r\n"
            "MARIE,FABLE,1,3,A,LECTURE,0,0,0,0,yes\r\n");
}

}  // namespace
}  // namespace ombi
