// The demo classroom: every lesson is packed from its source, loads, and its
// text fits the word table.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "shared/engine/BuildWordTable.h"
#include "shared/lesson/LessonLoad.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentContext.h"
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
  for (const char* name : {"FABLES", "CHAPERON", "STATION"}) {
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

}  // namespace
}  // namespace ombi
