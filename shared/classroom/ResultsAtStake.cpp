/*
 * Counts the students who would lose a result if a lesson's exercise list changed. Each results
 * file is decoded, its record of the lesson found, and the exercises compared under the old and
 * the new list; nothing is written back.
 */
#include "shared/classroom/ResultsAtStake.h"

#include <algorithm>

#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileName.h"

namespace ombi {
namespace {

// The record the student program opens for the lesson (the highest of that
// name), or nothing.
const LessonRecord* RecordOf(const StudentRecord& record, std::string_view lesson) {
  const std::string name(lesson.substr(0, kStudentNameWidth));
  // Searched downwards, as AssignLessonRecord does, so a name held twice gives the same record.
  for (int k = kLessonRecords; k >= 1; --k)
    if (record.Lesson(k).name == name) return &record.Lesson(k);
  return nullptr;
}

bool LosesAResult(const LessonRecord& rec, const ExerciseList& before, const ExerciseList& after) {
  for (int i = 1; i <= std::min(before.count, kResultSlots); ++i)
    if (CountedSlot(rec, i, before).passages >= 1 && CountedSlot(rec, i, after).passages == 0)
      return true;
  return false;
}

}  // namespace

int StudentsWithResultsAtStake(const std::string& dir, std::string_view lesson,
                               const ExerciseList& before, const ExerciseList& after) {
  int students = 0;
  for (const std::string& name : ListFiles(kStudentExtension, dir)) {
    // ListFiles gives bare code page 850 names, so the file on disk has to be found again.
    const auto path = FindLessonFile(dir, name, kStudentExtension);
    const auto bytes = path ? ReadFileBytes(*path, kStudentRecordSize) : std::nullopt;
    StudentRecord record;
    if (!bytes || !DecodeStudentRecord(*bytes, record)) continue;
    const LessonRecord* rec = RecordOf(record, lesson);
    // A student counts once, however many results are lost.
    if (rec && LosesAResult(*rec, before, after)) ++students;
  }
  return students;
}

}  // namespace ombi
