/*
 * Runs the viewer on a scripted keyboard and screen and checks what stays on view when the chosen
 * student's file cannot be read. Each test queues its keys, takes one snapshot after choosing BOB,
 * and compares screen text by column, row and width. The fixture writes the classroom first and
 * remembers every file's bytes, then compares them at the end, so a viewer that changes, adds or
 * removes a file fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "viewer/ViewerProgram.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

using support::TrimRight;

// A small classroom: the lesson FABLE of two exercises, MARIE who did it,
// BOB whose file is too short to hold one lesson, and FABLE's best scores.
class ViewerSelection : public support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    support::WriteLessonLines("FABLE.OMD",
                              {"Le corbeau et le renard.", "*", "&A", "&Y", "&Z", "fin"});
    StudentRecord r;
    r.lessons[0].name = "FABLE";
    r.lessons[0].current = 1;
    r.lessons[0].Slot(1).code = "A";
    r.lessons[0].Slot(1).passages = 1;
    r.lessons[0].Slot(1).score = 700;
    WriteBytes("MARIE.ELV", EncodeStudentRecord(r));
    WriteBytes("BOB.ELV", "court");
    std::string line = NewScoreLine("FABLE");
    ScoreEntry e;
    e.name = "ZOE";
    e.cls = "6B";
    e.date = " 5. 3.26";
    e.totalText = " 2900";
    WriteScoreEntry(line, 1, e);
    WriteBytes("OMBI.SCO", line + "\r\n");
    for (const auto& f : fs::directory_iterator(".")) before_[f.path()] = ReadBytes(f.path());
  }
  void TearDown() override {
    std::map<fs::path, std::string> after;
    for (const auto& f : fs::directory_iterator(".")) after[f.path()] = ReadBytes(f.path());
    EXPECT_EQ(after, before_);
    TempDirTest::TearDown();
  }

  // The script begins by passing the title; "Fin" ends it.
  ScriptedPlatform& Run(Script& s) {
    // Appended after the test's own keys, so a test must not type the final F itself and must
    // leave the viewer where F ends it.
    s.Type("F");
    // Kept in a member because the returned reference and its snapshots must outlive this call; a
    // second Run would destroy the first platform.
    platform_ = std::make_unique<ScriptedPlatform>(s);
    platform_->Run(RunViewerProgram);
    EXPECT_EQ(platform_->ExitCode(), 0);
    return *platform_;
  }

  std::map<fs::path, std::string> before_;
  std::unique_ptr<ScriptedPlatform> platform_;
};

constexpr char kPressed[] = "┌";

TEST_F(ViewerSelection, AnUnreadableStudentFromTheBestScoresKeepsTheTable) {
  Script s;
  s.Key("Enter");
  s.Type("L").Key("Enter");  // FABLE's best scores, no student yet
  // BOB comes before MARIE in the list, so Enter alone picks him, where the other test needs Down
  // to reach MARIE.
  s.Type("E").Key("Enter").Snap("bob");
  auto& p = Run(s);
  EXPECT_EQ(p.Bells(), 1);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "         ║ FABLE   ");
  EXPECT_EQ(v.Text(27, 4, 29), "MEILLEURS SCORES POUR : FABLE");
  EXPECT_EQ(v.Text(17, 8, 49), " ZOE        6B            2900           5. 3.26 ");
  // Row 20 is where the other test finds MARIE's line; with no student it stays blank.
  EXPECT_EQ(TrimRight(v.Text(2, 20, 78)), "");
  EXPECT_EQ(v.Text(70, 23, 1), kPressed);  // still Scores
}

TEST_F(ViewerSelection, AnUnreadableStudentLeavesThePreviousOneInTheSameView) {
  Script s;
  s.Key("Enter");
  s.Type("E").Key("Down").Key("Enter");  // MARIE: her FABLE
  s.Click(73, 24);                       // Scores
  s.Type("E").Key("Enter").Snap("bob");  // BOB
  auto& p = Run(s);
  EXPECT_EQ(p.Bells(), 1);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "MARIE    ║ FABLE   ");
  EXPECT_EQ(v.Text(27, 4, 29), "MEILLEURS SCORES POUR : FABLE");
  EXPECT_EQ(v.Text(17, 20, 46), " MARIE                     700                ");
  EXPECT_EQ(v.Text(70, 23, 1), kPressed);
}

}  // namespace
}  // namespace ombi
