/*
 * Ties the ombilesson commands together: a table gives each command its name, its help and the
 * function that runs it, and RunToolCommandLine works from that table and supplies the exit code.
 */
#include "tools/LessonTool.h"

#include <iostream>

#include "shared/tool/ToolCommandLine.h"
#include "tools/LessonCommands.h"

namespace ombi {

namespace {

const char* const kToolHelp =
    "usage: ombilesson COMMAND ARGUMENTS\n"
    "\n"
    "Lesson files for a teacher who writes lessons in a text editor.\n"
    "\n"
    "commands:\n"
    "  pack [--from ENC] TEXT [LESSON.OMD]\n"
    "                             write the lesson file of a text\n"
    "  unpack LESSON.OMD [TEXT]   the lesson's lines as UTF-8 text\n"
    "  check LESSON.OMD|TEXT      the exercise list and the lesson's problems\n"
    "\n"
    "ombilesson COMMAND --help describes a command.\n"
    "Exit codes: 0 success, 1 the input has problems, 2 bad usage or a file\n"
    "that cannot be read or written.\n";

}  // namespace

int RunLessonTool(const std::vector<std::string>& args) {
  // Uses the process's own streams; the other form lets a caller supply them.
  return RunLessonTool(args, std::cout, std::cerr);
}

int RunLessonTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Built at the first call and kept for later ones. A new command needs its entry here and its
  // line in kToolHelp.
  static const std::vector<ToolCommand> kCommands = {
      {"pack", kPackHelp, true, RunPack},
      {"unpack", kUnpackHelp, false, RunUnpack},
      {"check", kCheckHelp, false, RunCheck},
  };
  return RunToolCommandLine("ombilesson", kToolHelp, kCommands, args, out, err);
}

}  // namespace ombi
