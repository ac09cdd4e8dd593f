// --version and --help of every program, as scripts and package tools call
// them: standard input and output are not terminals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/ProgramVersion.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "tests/support/BuiltProgram.h"

namespace ombi {
namespace {

using support::RunBuiltProgram;

std::vector<std::string> Programs() {
  std::vector<std::string> names{"ombi", "ombiedit", "ombitut", "ombilesson", "ombiresults"};
#ifdef OMBI_WEB_TESTS
  names.push_back("ombiweb");
#endif
  return names;
}

TEST(ProgramInfo, EveryProgramSaysItsVersion) {
  for (const auto& name : Programs()) {
    const auto a = RunBuiltProgram(name, "--version");
    EXPECT_EQ(a.code, 0) << name;
    EXPECT_EQ(a.out, name + " " + ProgramVersion() + "\n");
  }
  EXPECT_STRNE(ProgramVersion(), "unknown");
}

TEST(ProgramInfo, ScreenProgramsPrintTheUsageWhenNotOnATerminal) {
  std::string usage;
  for (const auto& line : UsageSyntaxLines()) usage += Cp850ToUtf8(line) + "\n";
  EXPECT_NE(usage.find("   H : écran Hercules\n"), std::string::npos);
  for (const std::string name : {"ombi", "ombiedit", "ombitut"}) {
    for (const std::string args : {"--help", "S --help"}) {
      const auto a = RunBuiltProgram(name, args);
      EXPECT_EQ(a.code, 0) << name << " " << args;
      EXPECT_EQ(a.out, usage) << name << " " << args;
    }
    // Any other argument still needs the terminal.
    EXPECT_EQ(RunBuiltProgram(name, "X").code, 1) << name;
  }
}

}  // namespace
}  // namespace ombi
