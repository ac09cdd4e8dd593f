/*
 * Runs a shell command through popen and turns its output and wait status into one answer.
 */
#include "tests/support/BuiltProgram.h"

#include <sys/wait.h>

#include <cstdio>

namespace ombi {
namespace support {

ProgramAnswer RunBuiltProgram(const std::string& program, const std::string& args) {
  const std::string cmd =
      "timeout 20 '" OMBI_BINARY_DIR "/" + program + "' " + args + " </dev/null 2>/dev/null";
  // If popen fails, this goes back as it stands: code -1 and no output.
  ProgramAnswer a;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return a;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) a.out.append(buf, n);
  const int status = pclose(p);
  a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return a;
}

}  // namespace support
}  // namespace ombi
