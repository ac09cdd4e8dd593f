/*
 * Packs a text into a lesson file, and writes it only when no problem was found. RunPack settles
 * the two paths, then notes problems in one flag and carries on, so that one run can tell several
 * of them. Bytes that are not UTF-8 end it at once, since the conversion needs UTF-8. ConvertText
 * gives the lesson with its parse report, from which NoteLesson takes the warnings and notes that
 * do not prevent the writing.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/LessonParse.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Startup.h"
#include "shared/tool/ReadLessonBytes.h"
#include "shared/tool/ToolFiles.h"
#include "tools/LessonCommands.h"
#include "tools/LessonProblems.h"
#include "tools/LessonTool.h"
#include "tools/PickerNameCheck.h"
#include "tools/TextEncodings.h"
#include "tools/TextToLessonLines.h"

namespace ombi {

const char* const kPackHelp =
    "usage: ombilesson pack [--from ENCODING] TEXT [LESSON.OMD]\n"
    "\n"
    "Writes the lesson file of a UTF-8 text (CR LF or LF line ends). A text\n"
    "saved by an older word processor is read with --from cp1252 (Windows-1252)\n"
    "or --from latin1 (ISO-8859-1); a text that is not UTF-8 without it is\n"
    "refused, with the place of its first such byte. Each line\n"
    "of the text becomes a lesson line; a line longer than 78 characters is\n"
    "wrapped as the programs wrap it. Without LESSON.OMD the lesson is written\n"
    "beside the text, with the text's name and the extension .OMD.\n"
    "\n"
    "The characters word processors type for French are written in their plain\n"
    "forms, with a note (line and column of the first) for each kind: ’ ‘ as ',\n"
    "“ ” as \", œ Œ as oe OE, … as ..., – — as -, and the no-break and thin\n"
    "spaces (U+00A0, U+202F) as blanks. Any other character that code page 850\n"
    "cannot hold is reported with its line and column, and nothing is written\n"
    "then. A text without the \"*\" line that ends the main text is packed with\n"
    "a warning. The lesson file is written by a temporary file and a rename.\n"
    "\n"
    "Exit codes: 0 written, 1 the text has problems, 2 bad usage or a file that\n"
    "cannot be read or written.\n";

namespace {

// Only the extension changes, so the lesson lands in the text's own directory: "cours/gare.txt"
// gives "cours/gare.OMD". A name without an extension gets one.
std::string DefaultLessonPath(const std::string& textPath) {
  std::filesystem::path p(textPath);
  p.replace_extension(".OMD");
  return p.string();
}

// The file arguments and the --from encoding; false, with a message on err,
// for anything else.
bool ReadPackArguments(const std::vector<std::string>& args, std::vector<std::string>& files,
                       TextEncoding& from, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::optional<std::string> name;
    // The value is the next argument and is consumed with it. A "--from" that comes last has no
    // value and falls through to the unknown options below.
    if (a == "--from" && i + 1 < args.size())
      name = args[++i];
    else if (a.starts_with("--from="))
      name = a.substr(7);
    if (name) {
      const auto e = TextEncodingNamed(*name);
      if (!e) {
        err << "ombilesson pack: unknown encoding '" << *name
            << "'; --from takes utf8, cp1252 or latin1\n";
        return false;
      }
      // When the option is repeated, the last encoding counts.
      from = *e;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "ombilesson pack: unknown option '" << a << "'; see ombilesson pack --help\n";
      return false;
    } else {
      // A lone "-" also comes here, as a file name.
      files.push_back(a);
    }
  }
  // RunPack takes files[0] without a test of its own, so it depends on this one.
  if (files.empty() || files.size() > 2) {
    err << "ombilesson pack: expects [--from ENCODING] TEXT [LESSON.OMD]; see ombilesson pack "
           "--help\n";
    return false;
  }
  return true;
}

int NothingWritten(std::ostream& err, const std::string& textPath) {
  err << textPath << ": nothing written\n";
  return kToolProblems;
}

// The lesson of a UTF-8 text, with what converting it says on err; problems
// set when it says one.
ToolLesson ConvertText(const std::string& textPath, const std::string& utf8, bool& problems,
                       std::ostream& err) {
  const ConvertedText converted = TextToLessonLines(utf8);
  // Folded characters are told but leave the flag alone: they do not stop the packing.
  for (const TextProblem& f : converted.folds) Diagnose(err, textPath, f.line, f.column, f.message);
  // The flag is only ever set here, never cleared, so a problem RunPack has already found still
  // counts.
  for (const TextProblem& p : converted.problems) {
    Diagnose(err, textPath, p.line, p.column, p.message);
    problems = true;
  }
  ToolLesson lesson;
  lesson.text = ParseLessonBody(JoinAsBody(converted.lines), 0, &lesson.report);
  // The parse has dropped the lines past the limit; treating that as a problem keeps a shortened
  // lesson from being written.
  if (lesson.report.droppedLines > 0) {
    Diagnose(err, textPath, lesson.report.firstDroppedSourceLine, 0,
             "more than 400 lesson lines from here on; the programs would keep only 400");
    problems = true;
  }
  return lesson;
}

// What is told of a lesson that is written: a missing "*" line, the
// wrapped lines.
void NoteLesson(const std::string& textPath, const ToolLesson& lesson, std::ostream& err) {
  // Exercises added later in the editor get the "*" line from it; the
  // programs would read exercises typed here as text.
  LessonText built = lesson.text;
  ExerciseList list;
  // The builder may add an end directive. It goes into the copy, not into the lesson that RunPack
  // writes.
  BuildExerciseList(built, list);
  const auto& source = lesson.report.sourceLine;
  if (const auto missing = MissingStarLine(built, list)) {
    const int line = missing->textLine >= 1 && missing->textLine <= static_cast<int>(source.size())
                         ? source[missing->textLine - 1]
                         : 0;
    Diagnose(err, textPath, line, 0, "warning: " + missing->message);
  }
  std::map<int, int> piecesOfLine;
  for (int s : source) ++piecesOfLine[s];
  for (int s : lesson.report.wrappedSourceLines)
    Diagnose(err, textPath, s, 0,
             "note: wrapped into " + std::to_string(piecesOfLine[s]) + " lesson lines");
}

}  // namespace

// The output stream is unnamed because pack tells everything on err.
int RunPack(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  std::vector<std::string> files;
  TextEncoding from = TextEncoding::Utf8;
  if (!ReadPackArguments(args, files, from, err)) return kToolFailed;
  const std::string& textPath = files[0];
  const std::string lessonPath = files.size() == 2 ? files[1] : DefaultLessonPath(textPath);
  // Tested before anything is read or written, so a text named as its own lesson is left
  // untouched.
  if (SameFile(textPath, lessonPath)) {
    err << lessonPath << ": would overwrite the text itself\n";
    return kToolFailed;
  }
  const auto input = ReadInputFile(textPath, kMaxLessonTextBytes, err);
  if (!input) return kToolFailed;

  bool problems = false;
  if (input->tooLong) {
    Diagnose(err, textPath, 0, 0, TextTooLongMessage());
    problems = true;
  }
  // The name is checked only when the file has the lesson extension.
  if (HasExtension(lessonPath, StandardLessonFileSettings().extension)) {
    const std::string nameProblem = PickerNameProblem(lessonPath);
    if (!nameProblem.empty()) {
      Diagnose(err, lessonPath, 0, 0, nameProblem);
      problems = true;
    }
  }
  // With cp1252 or latin1 the bytes are not expected to be UTF-8 yet; TextToUtf8 converts them
  // below.
  if (from == TextEncoding::Utf8) {
    if (const auto at = FirstNonUtf8(input->bytes)) {
      Diagnose(err, textPath, at->line, at->column, kNotUtf8Message);
      return NothingWritten(err, textPath);
    }
  }
  const ToolLesson lesson = ConvertText(textPath, TextToUtf8(input->bytes, from), problems, err);
  // Comes after the conversion so that its problems are told along with those of the length and
  // the name.
  if (problems) return NothingWritten(err, textPath);
  NoteLesson(textPath, lesson, err);
  if (!WriteWholeFile(lessonPath, LessonFileBytes(lesson.text, StandardLessonFileSettings()), err))
    return kToolFailed;
  return kToolOk;
}

}  // namespace ombi
