// The demo classroom: every lesson is packed from its source, loads, its text
// fits the word table and the reading screen, and the tool finds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "shared/engine/BuildWordTable.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentContext.h"
#include "student/StudentProgram.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tools/LessonTool.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(OMBI_SOURCE_DIR) / "demo";

// Packs and loads in a directory of the test's own: the source tree is only read.
class DemoClassroom : public support::TempDirTest {};

TEST_F(DemoClassroom, EachSourceHasItsPackedLessonUpToDate) {
  int sources = 0;
  for (const auto& e : fs::directory_iterator(kDemo / "src")) {
    if (e.path().extension() != ".txt") continue;
    ++sources;
    const std::string name = e.path().stem().string();
    SCOPED_TRACE(name);
    ASSERT_LE(name.size(), 8u);
    std::ostringstream out, err;
    ASSERT_EQ(RunLessonTool({"pack", e.path().string(), name + ".OMD"}, out, err), kToolOk)
        << err.str();
    EXPECT_EQ(ReadBytes(name + ".OMD"), ReadBytes(kDemo / (name + ".OMD")))
        << "demo/" << name << ".OMD is not packed from its source: run tools/pack_demo.sh";
  }
  EXPECT_GE(sources, 3);
}

TEST_F(DemoClassroom, LessonsLoadAndFitTheWordTable) {
  for (const char* name : {"FABLES", "CHAPERON", "CHAPERO2", "STATION"}) {
    SCOPED_TRACE(name);
    fs::copy_file(kDemo / (std::string(name) + ".OMD"), std::string(name) + ".OMD");
    ScriptedPlatform p(Script{});
    BuildReport report;
    int count = -1, blocks = 0;
    support::RunScene<StudentContext>(p, {}, [&](StudentContext& ctx) {
      LoadLesson(ctx, name);
      count = ctx.lesson.exercises.count;
      ctx.lesson.lineCursor = 1;
      report = FillWordTable(ctx);
      blocks = ctx.text.table.blockCount;
    });
    EXPECT_GE(count, 2);
    EXPECT_EQ(report.tooManyBlocksLine, 0);
    EXPECT_EQ(report.tooManyTokensLine, 0);
    EXPECT_EQ(report.longSentenceLine, 0);
    EXPECT_EQ(report.longBlockLine, 0);
    EXPECT_EQ(blocks, 2);  // two titled blocks each
  }
}

TEST_F(DemoClassroom, EveryLessonChecksCleanAndFitsTheReadingScreen) {
  int lessons = 0;
  for (const auto& e : fs::directory_iterator(kDemo)) {
    if (e.path().extension() != ".OMD") continue;
    ++lessons;
    SCOPED_TRACE(e.path().filename().string());
    std::ostringstream out, err;
    EXPECT_EQ(RunLessonTool({"check", e.path().string()}, out, err), kToolOk) << err.str();
    EXPECT_EQ(err.str(), "");
  }
  EXPECT_GE(lessons, 4);
}

// What the pupil sees: the reading starts with the lesson's first title, still
// on the first row once the whole text is shown.
TEST_F(DemoClassroom, TheReadingShowsEachLessonWhole) {
  for (const auto& e : fs::directory_iterator(kDemo / "src")) {
    if (e.path().extension() != ".txt") continue;
    const std::string name = e.path().stem().string();
    SCOPED_TRACE(name);
    for (const auto& old : fs::directory_iterator(".")) fs::remove(old.path());
    fs::copy_file(kDemo / (name + ".OMD"), name + ".OMD");
    const std::string source = ReadBytes(e.path());
    const std::string title = source.substr(1, source.find(']') - 1);
    Script s;
    s.Key("Enter").Type("eve").Key("Enter").Key("Enter");  // a new pupil, the only lesson
    s.Type("c").Key("Esc").Snap("read").Key("Enter");
    ScriptedPlatform p(std::move(s));
    p.Run(RunStudentProgram);
    const Snapshot& read = support::SnapshotOf(p, "read");
    EXPECT_EQ(support::TrimRight(read.Text(2, 3, 78)), title);
    EXPECT_TRUE(read.Contains("[ENTREE]"));
  }
}

}  // namespace
}  // namespace ombi
