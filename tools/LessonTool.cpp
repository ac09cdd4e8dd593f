#include "tools/LessonTool.h"

#include <iostream>

#include "tools/LessonCommands.h"

namespace ombi {

namespace {

const char* const kToolHelp =
    "usage: ombilesson COMMAND ARGUMENTS\n"
    "\n"
    "Lesson files for a teacher who writes lessons in a text editor.\n"
    "\n"
    "commands:\n"
    "  pack TEXT [LESSON.OMD]     write the lesson file of a UTF-8 text\n"
    "  unpack LESSON.OMD [TEXT]   the lesson's lines as UTF-8 text\n"
    "  check LESSON.OMD|TEXT      the exercise list and the lesson's problems\n"
    "\n"
    "ombilesson COMMAND --help describes a command.\n"
    "Exit codes: 0 success, 1 the input has problems, 2 bad usage or a file\n"
    "that cannot be read or written.\n";

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

}  // namespace

int RunLessonTool(const std::vector<std::string>& args) {
  return RunLessonTool(args, std::cout, std::cerr);
}

int RunLessonTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kToolHelp;
    return kToolFailed;
  }
  if (IsHelp(args[0])) {
    out << kToolHelp;
    return kToolOk;
  }
  struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    const char* help;
  };
  static const Command kCommands[] = {
      {"pack", RunPack, kPackHelp},
      {"unpack", RunUnpack, kUnpackHelp},
      {"check", RunCheck, kCheckHelp},
  };
  for (const Command& c : kCommands) {
    if (args[0] != c.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const std::string& a : rest) {
      if (IsHelp(a)) {
        out << c.help;
        return kToolOk;
      }
      if (a.size() > 1 && a[0] == '-') {
        err << "ombilesson " << c.name << ": unknown option '" << a << "'; see ombilesson "
            << c.name << " --help\n";
        return kToolFailed;
      }
    }
    return c.run(rest, out, err);
  }
  err << "ombilesson: unknown command '" << args[0] << "'; see ombilesson --help\n";
  return kToolFailed;
}

}  // namespace ombi
