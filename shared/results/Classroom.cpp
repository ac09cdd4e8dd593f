/*
 * Gathers a directory's student results, history, lessons and best scores into one Classroom,
 * narrowed by the filter. Students and history are read before the lessons, because the lesson
 * names they mention decide which lesson files are opened; the scores depend on neither. A file or
 * line that cannot be used does not stop the reading: it is noted in room.problems and the rest
 * goes on.
 */
#include "shared/results/Classroom.h"

#include <optional>
#include <set>
#include <system_error>

#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/results/NameMatch.h"
#include "shared/results/StudentFileCheck.h"
#include "shared/text/TrimBlanks.h"
#include "shared/tool/ReadLessonBytes.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

// Tidies the path by its text alone, without touching the disk: "a/./b/../c" becomes "a/c".
std::string Shown(const fs::path& path) { return path.lexically_normal().string(); }

// A line of 0 means that the problem concerns the file as a whole.
void Report(Classroom& room, const fs::path& path, int line, std::string message) {
  room.problems.push_back({Shown(path), line, std::move(message)});
}

// The lessons to read, each once, in the order the records name them first.
struct LessonNames {
  // The set answers whether a name is new and the vector keeps the order: adding B, A, B leaves B,
  // A.
  std::vector<std::string> inOrder;
  std::set<std::string> seen;

  void Add(const std::string& name) {
    if (seen.insert(name).second) inOrder.push_back(name);
  }
};

// Reads the results files, each decoded once: checked, and the lessons its
// records name noted in lessons.
void ReadStudents(const fs::path& dir, const ClassroomFilter& filter, Classroom& room,
                  LessonNames& lessons) {
  std::vector<std::string> leftOut;
  std::vector<std::string> names = ListFiles(kStudentExtension, dir.string(), &leftOut);
  SortNames(names);
  SortNames(leftOut);
  room.students.reserve(names.size());
  StudentRecord record;
  for (const std::string& file : leftOut) {
    const std::string stem = fs::path(file).stem().string();
    // With a student filter, a left-out file is reported only if its stem has the same key as the
    // filter; without one, each is reported.
    if (!filter.student.empty() && NameKey(filter.student) != NameKey(stem)) continue;
    Report(room, dir / file, 0,
           "skipped: the programs open results files by names of at most 8 characters "
           "of code page 850");
  }
  for (const std::string& name : names) {
    if (!NameMatches(filter.student, name)) continue;
    const auto path = FindLessonFile(dir, name, kStudentExtension);
    // When no file is found, a path built from the name still gives the report something to show.
    const fs::path shown = path ? *path : dir / StudentFileName(name);
    const FileContents file = path ? ReadBoundedFile(*path, kStudentRecordSize) : FileContents{};
    if (file.outcome == FileOutcome::TooLong) {
      // Read no further than a results file: its size is looked up instead.
      std::error_code ec;
      const std::uintmax_t size = fs::file_size(*path, ec);
      // The size lookup can fail on its own; the message then says only that the limit was passed.
      const std::string damage = ec ? "longer than " + std::to_string(kStudentRecordSize) + " bytes"
                                    : StudentFileSizeDamage(size);
      Report(room, shown, 0, "not a sound results file (" + damage + "); skipped");
      continue;
    }
    if (file.outcome != FileOutcome::Read) {
      Report(room, shown, 0, "cannot be read; skipped");
      continue;
    }
    // This call also fills record, which is reused from file to file, so its lessons may be used
    // only once the damage text has come back empty.
    const std::string damage = StudentFileDamage(file.bytes, record);
    if (!damage.empty()) {
      Report(room, shown, 0, "not a sound results file (" + damage + "); skipped");
      continue;
    }
    // The lesson filter limits the lessons noted, not the students: one without a matching record
    // is still added below.
    for (const LessonRecord& r : record.lessons)
      if (KeepsRecord(filter, r)) lessons.Add(RecordLesson(r));
    // A copy holds the file's size, however the read was buffered.
    room.students.push_back({name, std::string(file.bytes)});
  }
}

// The result is marked loaded only at the very end. A lesson file that is not found returns early
// without a report, since records may name lessons that are no longer there; an unreadable or
// unsigned one is reported as well.
ClassroomLesson ReadLesson(const fs::path& dir, const std::string& name, Classroom& room) {
  const LessonFileSettings settings = StandardLessonFileSettings();
  ClassroomLesson lesson;
  const auto path = FindLessonFile(dir, name, settings.extension);
  if (!path) return lesson;
  // As the programs read it: no further than the largest lesson.
  const auto bytes = ReadFileBytes(*path, kMaxLessonFileBytes);
  if (!bytes) {
    Report(room, *path, 0, "cannot be read; titles from the exercise codes");
    return lesson;
  }
  ToolLesson read = ReadLessonBytes(*bytes, settings);
  if (!read.hasSignature) {
    Report(room, *path, 0,
           "not a lesson file (no lesson signature); titles from the exercise codes");
    return lesson;
  }
  BuildExerciseList(read.text, lesson.list);
  lesson.loaded = true;
  return lesson;
}

void ReadLessons(const fs::path& dir, LessonNames& names, Classroom& room) {
  // Names from the history follow those from the records, and a lesson already noted is not read
  // twice.
  for (const HistoryRun& run : room.history) names.Add(run.lesson);
  // Each name gets an entry even when its file could not be used, so a lookup finds a lesson that
  // is not loaded rather than nothing.
  for (const std::string& name : names.inOrder) room.lessons[name] = ReadLesson(dir, name, room);
}

void ReadHistory(const fs::path& dir, const ClassroomFilter& filter, Classroom& room) {
  const fs::path path = dir / kHistoryFileName;
  std::vector<HistoryRun> runs;
  std::string problem;
  // Only Failed is reported; any other outcome goes on with the runs delivered, which may be none.
  if (ReadHistoryRuns(path, {}, runs, problem) == HistoryRead::Failed) {
    Report(room, path, 0, "cannot be read (" + problem + "); no history");
    return;
  }
  // A run must pass both the student and the lesson filter to be kept.
  for (HistoryRun& run : runs)
    if (NameMatches(filter.student, run.student) && NameMatches(filter.lesson, run.lesson))
      room.history.push_back(std::move(run));
}

// A line as the student program writes it: 251 characters ending in "  #".
bool SoundScoreLine(std::string_view line) {
  // The length is tested first, since substr throws when its start lies beyond the end. In a line
  // of 251 characters the last three start at offset 248.
  return line.size() == kScoreLineText && line.substr(kScoreLineText - 3) == "  #";
}

void ReadScores(const fs::path& dir, const ClassroomFilter& filter, Classroom& room) {
  const fs::path path = dir / kScoreFileName;
  std::error_code ec;
  // A missing score file is not a problem and leaves no report. With ec passed, a failed check
  // does not throw but counts as missing too.
  if (!fs::exists(path, ec)) return;
  const FileContents file = ReadBoundedFile(path, kMaxScoreFileBytes);
  if (file.outcome == FileOutcome::TooLong) {
    Report(room, path, 0,
           "damaged: longer than the lines of " + std::to_string(kMaxScoreLines) +
               " lessons; no best-score places");
    return;
  }
  if (file.outcome != FileOutcome::Read) {
    Report(room, path, 0, "cannot be read; no best-score places");
    return;
  }
  int n = 0;
  for (const std::string& line : ScoreFileLines(file.bytes)) {
    ++n;
    // The filter comes before the soundness test, so damage in the lines of other lessons goes
    // unreported.
    if (!NameMatches(filter.lesson, TrimBlanks(ScoreLineLesson(line)))) continue;
    LessonScores table = ScoreTableOfLine(line);
    if (!SoundScoreLine(line))
      Report(room, path, n, "damaged best-scores line; its table is left out");
    else if (table.lesson.empty())
      Report(room, path, n, "best-scores line without a lesson name; left out");
    else
      room.scores.push_back(std::move(table));
  }
}

}  // namespace

// Decodes the kept bytes afresh on each call, so a caller needing several fields should hold on to
// the result. The decoder's outcome is not looked at here; ReadStudents keeps only bytes that
// passed StudentFileDamage.
StudentRecord ClassroomStudent::Record() const {
  StudentRecord record;
  DecodeStudentRecord(bytes, record);
  return record;
}

bool KeepsRecord(const ClassroomFilter& filter, const LessonRecord& record) {
  const std::string lesson = RecordLesson(record);
  // A record without a lesson name is refused even when the filter is empty.
  return !lesson.empty() && NameMatches(filter.lesson, lesson);
}

Classroom ReadClassroom(const fs::path& dir, const ClassroomFilter& filter, bool withScores,
                        bool withHistory) {
  Classroom room;
  LessonNames lessons;
  ReadStudents(dir, filter, room, lessons);
  if (withHistory) ReadHistory(dir, filter, room);
  // Without the history, only lessons named in the students' records are read.
  ReadLessons(dir, lessons, room);
  if (withScores) ReadScores(dir, filter, room);
  return room;
}

}  // namespace ombi
