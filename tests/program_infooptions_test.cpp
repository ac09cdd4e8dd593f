// --version and --help of every program, as scripts and package tools call
// them: standard input and output are not terminals.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "shared/ProgramVersion.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

struct Answer {
  int code = -1;
  std::string out;
};

// Runs a built program with stdin from /dev/null and stdout into a pipe.
Answer RunProgram(const std::string& program, const std::string& args) {
  const std::string cmd =
      "timeout 20 '" OMBI_BINARY_DIR "/" + program + "' " + args + " </dev/null 2>/dev/null";
  Answer a;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return a;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) a.out.append(buf, n);
  const int status = pclose(p);
  a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return a;
}

std::vector<std::string> Programs() {
  std::vector<std::string> names{"ombi", "ombiedit", "ombitut", "ombilesson", "ombiresults"};
#ifdef OMBI_WEB_TESTS
  names.push_back("ombiweb");
#endif
  return names;
}

TEST(ProgramInfo, EveryProgramSaysItsVersion) {
  for (const auto& name : Programs()) {
    const Answer a = RunProgram(name, "--version");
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
      const Answer a = RunProgram(name, args);
      EXPECT_EQ(a.code, 0) << name << " " << args;
      EXPECT_EQ(a.out, usage) << name << " " << args;
    }
    // Any other argument still needs the terminal.
    EXPECT_EQ(RunProgram(name, "X").code, 1) << name;
  }
}

}  // namespace
}  // namespace ombi
