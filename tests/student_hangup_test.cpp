// A hang-up in the middle of a sequence keeps the exercises already scored.
#include <gtest/gtest.h>

#include <filesystem>

#include "shared/classroom/StudentRecords.h"
#include "student/StudentProgram.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::StudentDirTest;

class StudentHangup : public StudentDirTest {};

TEST_F(StudentHangup, MidSequenceKeepsTheScoredExercise) {
  WriteLesson("FABLE.OMD", 3);
  // Title, name, the only lesson; "Commencer" plays the first reading, and the
  // terminal closes while "Continuer" or "Fin" is asked.
  Script s;
  s.Key("Enter").Type("lou").Key("Enter").Key("Enter");
  s.Type("c").Key("Esc").Key("Enter").Snap("ask").Hangup();
  ScriptedPlatform p(std::move(s));
  p.Run(RunStudentProgram);
  EXPECT_EQ(p.ExitCode(), 129);
  ASSERT_FALSE(p.Snapshots().empty());
  EXPECT_EQ(p.Snapshots().back().Text(66, 24, 11), " Continuer ");
  StudentRecord r;
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("LOU.ELV"), r));
  EXPECT_EQ(r.Lesson(1).name, "FABLE");
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 1);
  EXPECT_EQ(r.Lesson(1).Slot(1).score, 1000);
  EXPECT_EQ(r.Lesson(1).Slot(2).passages, 0);
  EXPECT_FALSE(std::filesystem::exists("OMBI.SCO"));
}

}  // namespace
}  // namespace ombi
