/*
 * Loads a lesson or a text, prints its exercise list on the output, and reports on the error
 * stream what was found, with an exit code to match. RunCheck parses the bytes as a lesson first;
 * the signature decides whether that parse is kept or the input is converted as a text. Loading,
 * the exercises and the main text all add to one list of findings, whose lines LineMap turns into
 * those the teacher edits. The map reads the parse report, so it can be made only once the lesson
 * is settled.
 */
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/tool/ReadLessonBytes.h"
#include "shared/tool/ToolFiles.h"
#include "tools/LessonCommands.h"
#include "tools/LessonProblems.h"
#include "tools/LessonTool.h"
#include "tools/PickerNameCheck.h"
#include "tools/ReadingScreen.h"
#include "tools/TextEncodings.h"
#include "tools/TextToLessonLines.h"

namespace ombi {

// The limits are spelled out in these words, not taken from constants such as kMaxLessonFileBytes,
// so a changed limit has to be changed here too.
const char* const kCheckHelp =
    "usage: ombilesson check LESSON.OMD|TEXT\n"
    "\n"
    "Loads a lesson file (or a UTF-8 text, as pack would pack it) exactly as\n"
    "the student program does, prints its exercise list (number, code, title,\n"
    "first line, parameter) and reports on the standard error, one line each,\n"
    "what students would meet: unknown directive letters, more than 18\n"
    "exercises, no \"*\" line ending the main text, more than 400 lines, lines\n"
    "the loader wraps, U digits other than 1 to 3, a minimum length or erase\n"
    "advance that is not a number from 0 to 99, a flag line other than O or N\n"
    "(either case), exercises that give the students nothing to answer (ombi\n"
    "ends them \"Exercice impossible ...\": a minimum length that no word\n"
    "reaches, a text without letters...), characters code page 850 cannot\n"
    "hold (a text that is not UTF-8 once, at its first such byte),\n"
    "a lesson file's name the lesson picker would not list (more\n"
    "than 8 characters before \".OMD\"), and in the main text more than 10\n"
    "titled blocks, more than 255 distinct words and marks, a sentence past\n"
    "100 words, a block past 20 sentences, or more rows than the reading\n"
    "screen holds (18: the reading would scroll the first ones away), and a\n"
    "file longer than the largest lesson. The characters a text's word\n"
    "processor typed and pack folds are noted, not counted as problems.\n"
    "Exercises of kinds that do not run yet are named on the standard output,\n"
    "with the kinds that run.\n"
    "\n"
    "Line numbers are those of the text for a text, and those of the unpacked\n"
    "lesson (ombilesson unpack) for a lesson file.\n"
    "A LESSON.OMD that is not there is found as the programs find lessons:\n"
    "zoe.OMD names ZOE.OMD.\n"
    "\n"
    "Exit codes: 0 clean, 1 problems found, 2 bad usage or a file that cannot\n"
    "be read.\n";

namespace {

struct Finding {
  int line = 0, column = 0;
  std::string message;
  bool note = false;  // told, but no problem for the students
};

// Where a text line of the loaded lesson is in the file the teacher edits.
class LineMap {
 public:
  // byTextLine is set for a signed lesson file, whose lines are told as lesson lines; for a text
  // they are told as lines of the text.
  LineMap(const LessonParseReport& report, bool byTextLine)
      : report_(report), byTextLine_(byTextLine) {}

  int OfTextLine(int textLine) const {
    // The test for an empty report also keeps back() below from being called on an empty vector.
    if (byTextLine_ || report_.sourceLine.empty()) return std::max(textLine, 1);
    if (textLine >= 1 && textLine <= static_cast<int>(report_.sourceLine.size()))
      return report_.sourceLine[textLine - 1];
    return report_.sourceLine.back();  // the "&Z" the builder appended
  }
  int OfSourceLine(int sourceLine) const {
    if (!byTextLine_) return sourceLine;
    const auto& s = report_.sourceLine;
    const auto it = std::find(s.begin(), s.end(), sourceLine);
    return it == s.end() ? static_cast<int>(s.size()) + 1 : static_cast<int>(it - s.begin()) + 1;
  }

 private:
  // Held by reference, so the report must outlive the map.
  const LessonParseReport& report_;
  bool byTextLine_;
};

void PrintList(std::ostream& out, const std::string& file, const ExerciseList& list,
               const ExerciseListChanges& changes, const LineMap& map) {
  out << file << ": " << list.count << (list.count == 1 ? " exercise\n" : " exercises\n");
  char buf[64];
  for (int n = 1; n <= list.count; ++n) {
    const ExerciseEntry& e = list.Entry(n);
    std::snprintf(buf, sizeof buf, "%3d  %-3s ", n, e.code.c_str());
    out << buf << Cp850ToUtf8(e.title) << "  line " << map.OfTextLine(e.firstLine);
    // -1 marks an exercise without a parameter; 0 is a value like the others and is printed.
    if (e.parameter != -1) out << "  parameter " << e.parameter;
    out << '\n';
  }
  if (changes.errorAt == 0)  // the list ends at the error, without an end
    out << "end  &Z  line " << map.OfTextLine(list.Entry(list.count + 1).firstLine) << '\n';
}

// Exercises whose kind has no routine yet: the student program stops there.
// Said on the output, not as a problem: the lesson itself is sound.
void PrintKindsNotRunning(std::ostream& out, const LessonText& text, const ExerciseList& list) {
  bool any = false;
  for (int n = 1; n <= list.count; ++n) {
    const std::string& d = text.Line(list.Entry(n).firstLine);
    // The kind's letter is the second character of the directive, after the "&". A shorter line
    // has none and is passed over, as is an unknown letter.
    const ExerciseKind* k = d.size() >= 2 ? FindKind(d[1]) : nullptr;
    if (!k || k->routine) continue;
    out << "exercise " << n << " does not run yet: ombi stops there with \"Erreur chargement "
        << "exercice " << k->letter << "\"\n";
    any = true;
  }
  // Told once after the loop, and only if some exercise does not run.
  if (any) out << "kinds that run so far: " << KindsThatRun() << '\n';
}

using Findings = std::vector<Finding>;

// A lesson file as the programs read it: no more than the largest lesson uses.
ToolLesson ReadSignedLesson(const FileContents& input, const LessonFileSettings& settings,
                            ToolLesson lesson, Findings& findings) {
  // Within the limit, the lesson RunCheck has already parsed is handed back as it is.
  if (input.bytes.size() <= kMaxLessonFileBytes && !input.tooLong) return lesson;
  findings.push_back({0, 0,
                      "longer than the largest lesson (" + std::to_string(kMaxLessonFileBytes) +
                          " bytes): the programs do not read the rest"});
  // Parsed again from the shortened bytes, so that the text and its report both describe only the
  // part the programs read.
  return ReadLessonBytes(std::string_view(input.bytes).substr(0, kMaxLessonFileBytes), settings);
}

// A text, as pack would pack it, with what packing it would say.
ToolLesson ReadTextAsLesson(const FileContents& input, bool namedAsLesson, Findings& findings) {
  if (input.tooLong) findings.push_back({0, 0, TextTooLongMessage()});
  if (namedAsLesson)
    findings.push_back({1, 0,
                        "no lesson signature: the programs refuse this file (\"Fichier "
                        "incorrect\"); read here as a text"});
  const ConvertedText converted = TextToLessonLines(input.bytes);
  // A text in another encoding is said once, not at each of its accents.
  if (const auto at = FirstNonUtf8(input.bytes))
    findings.push_back({at->line, at->column, kNotUtf8Message});
  else
    for (const TextProblem& p : converted.problems)
      findings.push_back({p.line, p.column, p.message});
  // The last field marks these as notes: they are printed but do not change the exit code.
  for (const TextProblem& f : converted.folds)
    findings.push_back({f.line, f.column, f.message, true});
  ToolLesson lesson;
  // The parse also fills the report, from which LineMap and the loader findings take their line
  // numbers.
  lesson.text = ParseLessonBody(JoinAsBody(converted.lines), 0, &lesson.report);
  return lesson;
}

// The lines the loader wraps or drops.
void CollectLoaderFindings(const ToolLesson& lesson, const LineMap& map, Findings& findings) {
  const LessonParseReport& report = lesson.report;
  std::vector<int> pieces;  // lesson lines per source line
  for (int s : report.sourceLine) {
    if (static_cast<int>(pieces.size()) <= s) pieces.resize(s + 1, 0);
    ++pieces[s];
  }
  // A wrapped line beyond the end of pieces counts as 0 instead of being read out of range.
  for (int s : report.wrappedSourceLines)
    findings.push_back({map.OfSourceLine(s), 0,
                        "line longer than 78 characters: the loader wraps it into " +
                            std::to_string(s < static_cast<int>(pieces.size()) ? pieces[s] : 0) +
                            " lines"});
  // A lesson file is told the first lesson line over the limit, 401; a text is told the line of
  // its own where the dropping began.
  if (report.droppedLines > 0)
    findings.push_back({lesson.hasSignature ? kMaxLessonLines + 1 : report.firstDroppedSourceLine,
                        0, "more than 400 lines: the programs keep only the first 400"});
}

// What the students would meet in the exercises and the main text.
void CollectLessonFindings(const LessonText& built, const ExerciseList& list,
                           const ExerciseListChanges& changes, const LineMap& map,
                           Findings& findings) {
  std::vector<LessonProblem> problems;
  CollectExerciseProblems(built, list, changes, problems);
  CollectTextBuilderProblems(built, list, problems);
  CollectReadingScreenProblems(built, problems);
  CollectImpossibleExercises(built, list, problems);
  // The collectors give lesson lines, so each is mapped before it joins the findings that already
  // hold the teacher's lines.
  for (const LessonProblem& p : problems)
    findings.push_back({map.OfTextLine(p.textLine), 0, p.message});
}

// The findings in line order on err; true when one is a problem.
bool ReportFindings(std::ostream& err, const std::string& file, Findings findings) {
  // The sort is stable, so findings on the same line keep the order in which they were collected.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const Finding& f : findings) Diagnose(err, file, f.line, f.column, f.message);
  // Notes alone, or no findings, give false, and RunCheck then returns kToolOk.
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.note; });
}

}  // namespace

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "ombilesson check: expects LESSON.OMD|TEXT; see ombilesson check --help\n";
    return kToolFailed;
  }
  const std::string file = FindLessonPath(args[0], StandardLessonFileSettings());
  // The limit is the one for texts, since only the bytes will tell whether this is a lesson file;
  // ReadSignedLesson applies the lesson's own limit later.
  const auto input = ReadInputFile(file, kMaxLessonTextBytes, err);
  if (!input) return kToolFailed;
  const LessonFileSettings settings = StandardLessonFileSettings();
  const bool namedAsLesson = HasExtension(file, settings.extension);

  Findings findings;
  ToolLesson lesson = ReadLessonBytes(input->bytes, settings);
  // The signature is tested before the lesson is moved from, and either branch gives back the
  // lesson used from here on.
  lesson = lesson.hasSignature ? ReadSignedLesson(*input, settings, std::move(lesson), findings)
                               : ReadTextAsLesson(*input, namedAsLesson, findings);
  // Only a file with the lesson extension has its name checked; a text may have a longer one.
  if (namedAsLesson) {
    const std::string nameProblem = PickerNameProblem(file);
    if (!nameProblem.empty()) findings.push_back({0, 0, nameProblem});
  }
  const LineMap map(lesson.report, lesson.hasSignature);
  CollectLoaderFindings(lesson, map, findings);

  // The builder may append a "&Z" line, so it works on a copy. The steps below must read that same
  // copy, because the list's line numbers refer to it.
  LessonText built = lesson.text;
  ExerciseList list;
  const ExerciseListChanges changes = BuildExerciseList(built, list);
  CollectLessonFindings(built, list, changes, map, findings);
  PrintList(out, file, list, changes, map);
  PrintKindsNotRunning(out, built, list);
  return ReportFindings(err, file, std::move(findings)) ? kToolProblems : kToolOk;
}

}  // namespace ombi
