// Two sessions of ombi under one name: the second is refused while the first
// runs, so that neither overwrites the other's results.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "shared/classroom/StudentRecords.h"
#include "shared/platform/Cp850.h"
#include "student/StudentProgram.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::SnapshotOf;
using support::StudentDirTest;
using support::TrimRight;
namespace fs = std::filesystem;

// The headless platform that runs another session meanwhile, the first time
// the program reads a key with its main menu on the screen.
class MeanwhilePlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::function<void()> meanwhile;

  uint8_t ReadKey() override {
    if (meanwhile && Current().Contains("Commencer")) std::exchange(meanwhile, nullptr)();
    return ScriptedPlatform::ReadKey();
  }
};

class SharedName : public StudentDirTest {
 protected:
  // Title, the name, the lesson (picked when the student's file names none
  // to go on with), its reading played once, then "Fin".
  static Script ReadAndLeave(const char* name) {
    Script s;
    s.Key("Enter").Type(name).Key("Enter").Key("Enter");
    s.Type("c").Key("Esc").Key("Enter").Type("f");
    return s;
  }
};

TEST_F(SharedName, ASecondSessionIsAskedAnotherNameAndNoPassageIsLost) {
  WriteLesson("FABLE.OMD", 1);
  Script first = ReadAndLeave("Adèle");
  first.Type("CM1").Key("Enter").Key("Enter");  // the class, the table
  MeanwhilePlatform a(std::move(first));

  // While the first one is at the menu, a second pupil logs in as "Adèle".
  std::unique_ptr<ScriptedPlatform> b;
  a.meanwhile = [&] {
    Script s;
    s.Key("Enter").Type("Adèle").Key("Enter").Snap("busy").Key("Enter").Snap("again");
    b = std::make_unique<ScriptedPlatform>(std::move(s));
    b->Run(RunStudentProgram);
  };
  a.Run(RunStudentProgram);
  ASSERT_TRUE(a.Exited()) << a.Report();
  EXPECT_EQ(a.ExitCode(), 0);
  ASSERT_TRUE(b);
  EXPECT_EQ(TrimRight(SnapshotOf(*b, "busy").Text(7, 24, 70)), "Élève déjà en cours : ADèLE");
  EXPECT_EQ(TrimRight(SnapshotOf(*b, "again").Text(7, 24, 70)), "Eleve :");
  EXPECT_FALSE(b->Exited());  // still asked for a name when its script ended

  // Once the first has left, the name is free: the second passage is added.
  ScriptedPlatform c(ReadAndLeave("adèle").Key("Enter"));
  c.Run(RunStudentProgram);
  ASSERT_TRUE(c.Exited()) << c.Report();
  EXPECT_EQ(c.ExitCode(), 0);
  for (const Snapshot& s : c.Snapshots()) EXPECT_FALSE(s.Contains("déjà en cours")) << s.label;
  StudentRecord r;
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("ADèLE.ELV"), r));
  EXPECT_EQ(r.Lesson(1).name, "FABLE");
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 2);
}

// A session killed under the name left its lock file behind: its lock died
// with it, and the name is taken at once.
TEST_F(SharedName, ALockFileLeftByAKilledSessionDoesNotBlock) {
  WriteLesson("FABLE.OMD", 1);
  WriteBytes(".LOU.ELV.lock", "");
  ScriptedPlatform p(ReadAndLeave("lou").Type("CM1").Key("Enter").Key("Enter"));
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  EXPECT_EQ(p.ExitCode(), 0);
  for (const Snapshot& s : p.Snapshots()) EXPECT_FALSE(s.Contains("déjà en cours")) << s.label;
  EXPECT_EQ(ReadBytes("LOU.ELV").size(), kStudentRecordSize);
  EXPECT_FALSE(fs::exists(".LOU.ELV.lock"));  // released and removed at the end
}

}  // namespace
}  // namespace ombi
