#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/Context.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentProgram.h"

namespace ombi {
namespace {

// Lesson text, two word-row areas and two scratch blocks.
constexpr long kFixedBytes = 400L * 78 + 2 * 42861 + 2 * 2061;

// A scripted machine with a chosen amount of free memory.
class SmallMachine : public ScriptedPlatform {
 public:
  SmallMachine(long freeBytes, Script script, std::vector<std::string> args = {})
      : ScriptedPlatform(std::move(script), std::move(args)), free_(freeBytes) {}
  long FreeMemory() override { return free_; }

 private:
  long free_;
};

// Row r begins with the text (UTF-8) followed by a blank.
bool StartsRow(const SmallMachine& p, int r, const std::string& text) {
  return p.Current().Row(r).substr(0, text.size() + 1) == text + " ";
}

void ExpectMemoryMessage(const SmallMachine& p, long freeBytes) {
  EXPECT_TRUE(p.Exited());
  EXPECT_EQ(p.ExitCode(), 0);
  EXPECT_TRUE(
      StartsRow(p, 1, "Mémoire insuffisante (" + std::to_string(freeBytes) + " octets libres)"));
  EXPECT_EQ(p.Current().Row(2).substr(0, 41), std::string(40, '_') + " ");
  EXPECT_FALSE(p.Current().Contains("O.M.B.I"));
  EXPECT_FALSE(p.Current().shape.Hidden());
}

TEST(StartupMemory, TooLittleMemoryShowsTheMessageAndEnds) {
  // Below the check, and above it but short of the fixed working areas: the
  // same message, never a negative figure of bytes left.
  for (long freeBytes : {102430L, 102431L, kFixedBytes - 1}) {
    SCOPED_TRACE(freeBytes);
    SmallMachine p(freeBytes, Script(), {"X"});
    p.Run(RunStudentProgram);
    ExpectMemoryMessage(p, freeBytes);
  }
}

TEST(StartupMemory, TheUsageScreenReportsTheBlocksObtained) {
  struct Case {
    long freeBytes;
    int blocks;
    long left;
  };
  const Case cases[] = {
      {kFixedBytes, 0, 0},
      {kFixedBytes + 4122, 0, 4122},
      {kFixedBytes + 2 * 4123, 2, 2},
      {kFixedBytes + 20 * 4122, 10, 10 * 4122},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.freeBytes);
    SmallMachine p(c.freeBytes, Script(), {"X"});
    p.Run(RunStudentProgram);
    EXPECT_EQ(p.ExitCode(), 0);
    EXPECT_TRUE(StartsRow(p, 1, std::to_string(c.blocks) + " répliques (2061/42861)"));
    EXPECT_TRUE(StartsRow(p, 2, std::to_string(c.left) + " octets restants"));
  }
}

TEST(StartupMemory, TheEditorNeedsRoomForItsOwnBuffers) {
  {
    SmallMachine p(kFixedBytes + 1599, Script().Key("Enter"));
    p.Run(RunEditorProgram);
    ExpectMemoryMessage(p, 1599);
  }
  {
    SmallMachine p(kFixedBytes + 1600, Script().Key("Enter"));
    p.Run(RunEditorProgram);
    EXPECT_TRUE(p.ScriptUsedUp());  // past the title, at the lesson choice
    EXPECT_FALSE(p.Current().Contains("Mémoire insuffisante"));
    EXPECT_FALSE(p.Current().Contains("O.M.B.I"));
  }
}

}  // namespace
}  // namespace ombi
