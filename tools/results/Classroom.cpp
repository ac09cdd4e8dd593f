/*
 * Gathers a class directory into one Classroom: the students' results files, the lessons their
 * records name and, on request, the best-score tables. Students are read first, because their
 * records decide which lesson files are opened. A file or line that cannot be used adds an entry
 * to room.problems and reading goes on, so one bad file does not hide the rest. The filter narrows
 * what is loaded and also which problems are reported.
 */
#include "tools/results/Classroom.h"

#include <optional>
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
#include "shared/text/TrimBlanks.h"
#include "shared/tool/ReadLessonBytes.h"
#include "tools/results/NameMatch.h"
#include "tools/results/StudentFileCheck.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& path) { return path.lexically_normal().string(); }

void Report(Classroom& room, const fs::path& path, int line, std::string message) {
  room.problems.push_back({Shown(path), line, std::move(message)});
}

void ReadStudents(const fs::path& dir, const ClassroomFilter& filter, Classroom& room) {
  std::vector<std::string> leftOut;
  std::vector<std::string> names = ListFiles(kStudentExtension, dir.string(), &leftOut);
  SortNames(names);
  SortNames(leftOut);
  // Files left out of the listing are reported unless the filter asks for another student.
  for (const std::string& file : leftOut) {
    const std::string stem = fs::path(file).stem().string();
    if (!filter.student.empty() && NameKey(filter.student) != NameKey(stem)) continue;
    Report(room, dir / file, 0,
           "skipped: the programs open results files by names of at most 8 characters "
           "of code page 850");
  }
  room.students.reserve(names.size());
  for (const std::string& name : names) {
    if (!NameMatches(filter.student, name)) continue;
    const auto path = FindLessonFile(dir, name, kStudentExtension);
    // When the file is not found, the report still needs a path, so the expected file name stands
    // in.
    const fs::path shown = path ? *path : dir / StudentFileName(name);
    const auto bytes = path ? ReadFileBytes(*path) : std::nullopt;
    if (!bytes) {
      Report(room, shown, 0, "cannot be read; skipped");
      continue;
    }
    const std::string damage = StudentFileDamage(*bytes);
    if (!damage.empty()) {
      Report(room, shown, 0, "not a sound results file (" + damage + "); skipped");
      continue;
    }
    room.students.push_back({name, std::move(*bytes)});
  }
}

// Returns a lesson whose loaded flag is set once its exercise list is built. The early returns
// leave it unset, which makes the titles come from the exercise codes.
ClassroomLesson ReadLesson(const fs::path& dir, const std::string& name, Classroom& room) {
  const LessonFileSettings settings = StandardLessonFileSettings();
  ClassroomLesson lesson;
  const auto path = FindLessonFile(dir, name, settings.extension);
  // A lesson file that is not there is no problem to report; the results can be shown without it.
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

void ReadLessons(const fs::path& dir, const ClassroomFilter& filter, Classroom& room) {
  for (const ClassroomStudent& s : room.students) {
    const StudentRecord student = s.Record();
    for (const LessonRecord& record : student.lessons) {
      if (!KeepsRecord(filter, record)) continue;
      const std::string name = RecordLesson(record);
      // The result is stored even when the lesson could not be loaded, so a lesson shared by
      // several students is read once and its problem reported once.
      if (room.lessons.count(name) == 0) room.lessons[name] = ReadLesson(dir, name, room);
    }
  }
}

// A line as the student program writes it: 251 characters ending in "  #".
bool SoundScoreLine(std::string_view line) {
  // The size is tested first, because substr throws when its start lies beyond the end of a
  // shorter line.
  return line.size() == kScoreLineText && line.substr(kScoreLineText - 3) == "  #";
}

void ReadScores(const fs::path& dir, const ClassroomFilter& filter, Classroom& room) {
  const fs::path path = dir / kScoreFileName;
  std::error_code ec;
  // A class without a best-scores file is normal and gives no message.
  if (!fs::exists(path, ec)) return;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    Report(room, path, 0, "cannot be read; no best-score places");
    return;
  }
  int n = 0;
  for (const std::string& line : ScoreFileLines(*bytes)) {
    // Counted before the filter, so that a reported number is the line's position among all the
    // lines and not among those kept.
    ++n;
    // The filter comes before the soundness test, so a damaged line of a lesson that was not asked
    // for stays unreported.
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

// Unused records have an empty lesson name and are refused whatever the filter says. ReadLessons
// and the row builders share this test, so the lessons loaded match the rows shown.
bool KeepsRecord(const ClassroomFilter& filter, const LessonRecord& record) {
  const std::string lesson = RecordLesson(record);
  return !lesson.empty() && NameMatches(filter.lesson, lesson);
}

Classroom ReadClassroom(const fs::path& dir, const ClassroomFilter& filter, bool withScores) {
  Classroom room;
  ReadStudents(dir, filter, room);
  ReadLessons(dir, filter, room);
  if (withScores) ReadScores(dir, filter, room);
  return room;
}

}  // namespace ombi
