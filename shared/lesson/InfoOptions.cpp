/*
 * Scans the arguments for two options and prints their answer as plain text, telling the caller
 * through an exit code whether to stop there.
 */
#include "shared/lesson/InfoOptions.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "shared/ProgramVersion.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

bool HasArgument(int argc, char** argv, std::string_view wanted) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] == wanted) return true;
  return false;
}

}  // namespace

std::optional<int> AnswerInfoOption(const char* name, int argc, char** argv) {
  // Tested first, so a command line with both options prints the version alone.
  if (HasArgument(argc, argv, "--version")) {
    std::printf("%s %s\n", name, ProgramVersion());
    return 0;
  }
  if (HasArgument(argc, argv, "--help") && !isatty(1)) {
    for (const auto& line : UsageSyntaxLines()) std::printf("%s\n", Cp850ToUtf8(line).c_str());
    return 0;
  }
  return std::nullopt;
}

}  // namespace ombi
