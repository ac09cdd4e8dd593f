#pragma once
// The command line the tools share: TOOL COMMAND ARGUMENTS, with --help (or
// -h) for the tool or after a command, and TOOL --version.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ombi {

struct ToolCommand {
  const char* name;
  const char* help;
  bool takesOptions;  // false: any argument starting with '-' is refused
  // Given the arguments after the command's name; gives the exit code.
  std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

// Runs the command args[0] names. Without arguments the tool's help goes to
// err and the exit code says bad usage; --help or -h alone, or anywhere
// after a command, writes the help to out instead; --version alone writes the
// tool's name and version to out; an unknown command or a
// refused option is bad usage, said on err.
int RunToolCommandLine(const char* tool, const char* help, const std::vector<ToolCommand>& commands,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ombi
