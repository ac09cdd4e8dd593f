#include <filesystem>
#include <map>
#include <ostream>

#include "shared/lesson/LessonParse.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Startup.h"
#include "shared/tool/ReadLessonBytes.h"
#include "shared/tool/ToolFiles.h"
#include "tools/LessonCommands.h"
#include "tools/LessonTool.h"
#include "tools/PickerNameCheck.h"
#include "tools/TextToLessonLines.h"

namespace ombi {

const char* const kPackHelp =
    "usage: ombilesson pack TEXT [LESSON.OMD]\n"
    "\n"
    "Writes the lesson file of a UTF-8 text (CR LF or LF line ends). Each line\n"
    "of the text becomes a lesson line; a line longer than 78 characters is\n"
    "wrapped as the programs wrap it. Without LESSON.OMD the lesson is written\n"
    "beside the text, with the text's name and the extension .OMD.\n"
    "\n"
    "The characters word processors type for French are written in their plain\n"
    "forms, with a note (line and column of the first) for each kind: ’ ‘ as ',\n"
    "“ ” as \", œ Œ as oe OE, … as ..., – — as -, and the no-break and thin\n"
    "spaces (U+00A0, U+202F) as blanks. Any other character that code page 850\n"
    "cannot hold is reported with its line and column, and nothing is written\n"
    "then. The lesson file is written by a temporary file and a rename.\n"
    "\n"
    "Exit codes: 0 written, 1 the text has problems, 2 bad usage or a file that\n"
    "cannot be read or written.\n";

namespace {

std::string DefaultLessonPath(const std::string& textPath) {
  std::filesystem::path p(textPath);
  p.replace_extension(".OMD");
  return p.string();
}

}  // namespace

int RunPack(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  if (args.empty() || args.size() > 2) {
    err << "ombilesson pack: expects TEXT [LESSON.OMD]; see ombilesson pack --help\n";
    return kToolFailed;
  }
  const std::string& textPath = args[0];
  const std::string lessonPath = args.size() == 2 ? args[1] : DefaultLessonPath(textPath);
  if (SameFile(textPath, lessonPath)) {
    err << lessonPath << ": would overwrite the text itself\n";
    return kToolFailed;
  }
  const auto input = ReadInputFile(textPath, kMaxLessonTextBytes, err);
  if (!input) return kToolFailed;

  bool problems = false;
  if (input->tooLong) {
    Diagnose(err, textPath, 0, 0,
             "longer than any lesson text can be (" + std::to_string(kMaxLessonTextBytes) +
                 " bytes); the rest is not read");
    problems = true;
  }
  if (HasExtension(lessonPath, StandardLessonFileSettings().extension)) {
    const std::string nameProblem = PickerNameProblem(lessonPath);
    if (!nameProblem.empty()) {
      Diagnose(err, lessonPath, 0, 0, nameProblem);
      problems = true;
    }
  }
  const ConvertedText converted = TextToLessonLines(input->bytes);
  for (const TextProblem& f : converted.folds) Diagnose(err, textPath, f.line, f.column, f.message);
  for (const TextProblem& p : converted.problems) {
    Diagnose(err, textPath, p.line, p.column, p.message);
    problems = true;
  }
  LessonParseReport report;
  const LessonText text = ParseLessonBody(JoinAsBody(converted.lines), 0, &report);
  if (report.droppedLines > 0) {
    Diagnose(err, textPath, report.firstDroppedSourceLine, 0,
             "more than 400 lesson lines from here on; the programs would keep only 400");
    problems = true;
  }
  if (problems) {
    err << textPath << ": nothing written\n";
    return kToolProblems;
  }

  std::map<int, int> piecesOfLine;
  for (int s : report.sourceLine) ++piecesOfLine[s];
  for (int s : report.wrappedSourceLines)
    Diagnose(err, textPath, s, 0,
             "note: wrapped into " + std::to_string(piecesOfLine[s]) + " lesson lines");
  if (!WriteWholeFile(lessonPath, LessonFileBytes(text, StandardLessonFileSettings()), err))
    return kToolFailed;
  return kToolOk;
}

}  // namespace ombi
