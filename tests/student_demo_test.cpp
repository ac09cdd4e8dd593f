// The demo classroom: every lesson is packed from its source, loads, and its
// text fits the word table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "shared/engine/BuildWordTable.h"
#include "shared/lesson/LessonLoad.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentContext.h"
#include "tools/LessonTool.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(OMBI_SOURCE_DIR) / "demo";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DemoClassroom, EachSourceHasItsPackedLessonUpToDate) {
  const fs::path tmp = fs::temp_directory_path() / ("ombi_demo_" + std::to_string(::getpid()));
  fs::create_directories(tmp);
  int sources = 0;
  for (const auto& e : fs::directory_iterator(kDemo / "src")) {
    if (e.path().extension() != ".txt") continue;
    ++sources;
    const std::string name = e.path().stem().string();
    SCOPED_TRACE(name);
    ASSERT_LE(name.size(), 8u);
    const fs::path packed = tmp / (name + ".OMD");
    std::ostringstream out, err;
    ASSERT_EQ(RunLessonTool({"pack", e.path().string(), packed.string()}, out, err), kToolOk)
        << err.str();
    EXPECT_EQ(ReadBytes(packed), ReadBytes(kDemo / (name + ".OMD")))
        << "demo/" << name << ".OMD is not packed from its source: run tools/pack_demo.sh";
  }
  fs::remove_all(tmp);
  EXPECT_GE(sources, 3);
}

TEST(DemoClassroom, LessonsLoadAndFitTheWordTable) {
  const fs::path old = fs::current_path();
  fs::current_path(kDemo);
  for (const char* name : {"FABLES", "CHAPERON", "STATION"}) {
    SCOPED_TRACE(name);
    ScriptedPlatform p(Script{});
    BuildReport report;
    int count = -1, blocks = 0;
    p.Run([&](Platform& pl) {
      StudentContext ctx(pl);
      ctx.settings.lessonFile = StandardLessonFileSettings();
      ctx.settings.blockCapacity = kMaxBlockCapacity;
      LoadLesson(ctx, name);
      count = ctx.lesson.exercises.count;
      ctx.lesson.lineCursor = 1;
      report = FillWordTable(ctx);
      blocks = ctx.text.table.blockCount;
      return 0;
    });
    EXPECT_GE(count, 2);
    EXPECT_EQ(report.tooManyBlocksLine, 0);
    EXPECT_EQ(report.tooManyTokensLine, 0);
    EXPECT_EQ(report.longSentenceLine, 0);
    EXPECT_EQ(report.longBlockLine, 0);
    EXPECT_EQ(blocks, 2);  // two titled blocks each
  }
  fs::current_path(old);
}

}  // namespace
}  // namespace ombi
