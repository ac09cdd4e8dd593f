/*
 * Carries out the unpack command: it finds and reads a lesson, then writes its lines as UTF-8 to a
 * file or the standard output. Usage errors and unreadable or unwritable files end with
 * kToolFailed. Oddities in the lesson give warnings on err, and the text is still written.
 */
#include <ostream>

#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/tool/ReadLessonBytes.h"
#include "shared/tool/ToolFiles.h"
#include "tools/LessonCommands.h"
#include "tools/LessonTool.h"

namespace ombi {

const char* const kUnpackHelp =
    "usage: ombilesson unpack LESSON.OMD [TEXT]\n"
    "\n"
    "Writes the lines of a lesson, as the programs load them, in UTF-8 with LF\n"
    "line ends: to TEXT (by a temporary file and a rename), or to the standard\n"
    "output. A file without the lesson signature is read as plain text, as the\n"
    "editor imports it, with a warning.\n"
    "\n"
    "Exit codes: 0 done, 2 bad usage or a file that cannot be read or written.\n";

int RunUnpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args.size() > 2) {
    err << "ombilesson unpack: expects LESSON.OMD [TEXT]; see ombilesson unpack --help\n";
    return kToolFailed;
  }
  const std::string lessonPath = FindLessonPath(args[0], StandardLessonFileSettings());
  // Checked before any writing, since the rename at the end of a write would replace the lesson by
  // its own plain text.
  if (args.size() == 2 && SameFile(lessonPath, args[1])) {
    err << args[1] << ": would overwrite the lesson itself\n";
    return kToolFailed;
  }
  const auto file = ReadInputFile(lessonPath, kMaxLessonFileBytes, err);
  if (!file) return kToolFailed;

  const ToolLesson lesson = ReadLessonBytes(file->bytes, StandardLessonFileSettings());
  if (file->tooLong)
    Diagnose(err, lessonPath, 0, 0,
             "warning: longer than the largest lesson (" + std::to_string(kMaxLessonFileBytes) +
                 " bytes); the programs read no further, nor does unpack");
  if (!lesson.hasSignature)
    Diagnose(err, lessonPath, 1, 0, "warning: no lesson signature; read as plain text");
  if (lesson.report.droppedLines > 0)
    Diagnose(err, lessonPath, 0, 0,
             "warning: more than 400 lines; the programs keep only the first 400");

  std::string text;
  // Lines are numbered from 1, and the last one gets its LF too; a lesson of no lines gives an
  // empty text.
  for (int n = 1; n <= lesson.text.lineCount; ++n) text += Cp850ToUtf8(lesson.text.Line(n)) + "\n";
  if (args.size() == 2) return WriteWholeFile(args[1], text, err) ? kToolOk : kToolFailed;
  out << text;
  out.flush();
  // The flush comes first so that a failed write shows in the stream's state and reaches the exit
  // code.
  return out ? kToolOk : kToolFailed;
}

}  // namespace ombi
