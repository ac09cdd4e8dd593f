#pragma once
// Runs one of the built programs as a script would: standard input from
// /dev/null, standard output read through a pipe, standard error dropped.
#include <string>

namespace ombi {
namespace support {

struct ProgramAnswer {
  int code = -1;  // the exit code; -1 when it did not exit normally
  std::string out;
};

// A run that blocks ends after 20 seconds (code 124). args go to the shell.
ProgramAnswer RunBuiltProgram(const std::string& program, const std::string& args);

}  // namespace support
}  // namespace ombi
