// A file without the lesson signature among the lessons: refused at the
// picker, fatal only when the student's own record names it at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::NotingPlatform;
using support::Record;
using support::SnapshotOf;
using support::StudentDirTest;

class StudentStrayFile : public StudentDirTest {
 protected:
  static constexpr char kStray[] = "Une liste de courses\r\npain, lait\r\n";
};

TEST_F(StudentStrayFile, PickedFromThePickerItIsRefusedAndThePickerComesBack) {
  WriteBytes("AUTRE.OMD", kStray);
  // A new student: the picker at once; the stray file refused, the picker
  // again, left with Escape; the program goes on without a lesson.
  Script s;
  s.Key("Enter").Type("lou").Key("Enter").Snap("picker").Key("Enter").Snap("again");
  s.Key("Esc").Snap("menu").Type("f");
  NotingPlatform p(std::move(s));
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  EXPECT_EQ(p.ExitCode(), 0);
  EXPECT_TRUE(SnapshotOf(p, "picker").Contains("AUTRE"));
  EXPECT_EQ(p.notes, std::vector<std::string>{"Fichier incorrect : AUTRE"});
  const Snapshot& again = SnapshotOf(p, "again");
  EXPECT_TRUE(again.Contains("Sélectionner la leçon"));
  EXPECT_TRUE(again.Contains("AUTRE"));
  // No lesson was taken: none in the status line, no record, no file.
  EXPECT_EQ(SnapshotOf(p, "menu").Text(12, 1, 8), "        ");
  EXPECT_TRUE(SnapshotOf(p, "menu").Contains(" Leçon "));
  EXPECT_EQ(ReadBytes("AUTRE.OMD"), kStray);
  EXPECT_FALSE(std::filesystem::exists("LOU.ELV"));
}

TEST_F(StudentStrayFile, NamedByTheRecordAtStartItStopsTheProgramAndKeepsTheResults) {
  WriteBytes("AUTRE.OMD", kStray);
  StudentRecord r;
  r.Lesson(1) = Record("AUTRE", true, {{"A", 1, 0, 30, 1000}, {"A", 0, 0, 0, 0}});
  const std::string before = EncodeStudentRecord(r);
  WriteBytes("LOU.ELV", before);
  Script s;
  s.Key("Enter").Type("lou").Key("Enter");
  auto p = std::make_unique<ScriptedPlatform>(std::move(s));
  p->Run(RunStudentProgram);
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_TRUE(p->Current().Contains("Fichier incorrect"));
  EXPECT_EQ(ReadBytes("LOU.ELV"), before);
}

}  // namespace
}  // namespace ombi
