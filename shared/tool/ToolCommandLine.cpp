/*
 * Dispatches a tool's arguments: tool-wide help and version first, then the command whose name
 * equals the first argument. That command's arguments are screened before its run function is
 * called, so a refused option leaves it unstarted.
 */
#include "shared/tool/ToolCommandLine.h"

#include <ostream>

#include "shared/ProgramVersion.h"
#include "shared/tool/ToolExitCodes.h"

namespace ombi {

namespace {

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

}  // namespace

int RunToolCommandLine(const char* tool, const char* help, const std::vector<ToolCommand>& commands,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << help;
    return kToolFailed;
  }
  if (IsHelp(args[0])) {
    out << help;
    return kToolOk;
  }
  if (args[0] == "--version") {
    out << tool << " " << ProgramVersion() << "\n";
    return kToolOk;
  }
  for (const ToolCommand& c : commands) {
    if (args[0] != c.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // The first match decides: help before a refused option shows the help, after it the refusal
    // stands. A lone "-" passes as an ordinary argument.
    for (const std::string& a : rest) {
      if (IsHelp(a)) {
        out << c.help;
        return kToolOk;
      }
      if (!c.takesOptions && a.size() > 1 && a[0] == '-') {
        err << tool << " " << c.name << ": unknown option '" << a << "'; see " << tool << " "
            << c.name << " --help\n";
        return kToolFailed;
      }
    }
    return c.run(rest, out, err);
  }
  err << tool << ": unknown command '" << args[0] << "'; see " << tool << " --help\n";
  return kToolFailed;
}

}  // namespace ombi
