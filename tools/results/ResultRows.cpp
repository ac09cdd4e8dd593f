/*
 * Turns a loaded Classroom into table rows: SlotRows gives one per used exercise slot, TotalRows
 * one per kept lesson record. Both walk a student's records from 1 to kLessonRecords, skip those
 * KeepsRecord refuses and mark the current one. Lesson data is optional: without it, titles and
 * exercise counts are worked out from the record alone.
 */
#include "tools/results/ResultRows.h"

#include <algorithm>

#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

namespace {

// The fallback is static because a reference to it is returned; being unloaded, it sends callers
// to their own defaults.
const ClassroomLesson& LessonOf(const Classroom& room, const std::string& name) {
  static const ClassroomLesson kNone;
  const auto it = room.lessons.find(name);
  return it == room.lessons.end() ? kNone : it->second;
}

}  // namespace

// The lesson's own title is used when entry i still has the code stored in the result. If the
// lesson was changed since, the entry may be another exercise, so the title is taken from the
// code.
std::string SlotTitle(const ClassroomLesson& lesson, int i, const ExerciseCode& code) {
  if (lesson.loaded && i >= 1 && i <= lesson.list.count && lesson.list.Entry(i).code == code)
    return lesson.list.Entry(i).title;
  return BuiltInTitle(code);
}

// A loaded lesson gives its exercise count, capped at the slots a record has. Otherwise the
// highest used slot decides: with slots 1 and 4 used the count is 4, and with none it is 0.
int CountedExercises(const ClassroomLesson& lesson, const LessonRecord& record) {
  if (lesson.loaded) return std::min(lesson.list.count, kResultSlots);
  for (int i = kResultSlots; i >= 1; --i)
    if (!record.Slot(i).Free()) return i;
  return 0;
}

// FindScoreTable counts from 1 and gives 0 for no table, hence the t - 1. The place is the
// student's position in the order of ScorePlaces, or 0 when the name is not there.
int ScorePlace(const ScoreTables& tables, std::string_view lesson, std::string_view student) {
  const int t = FindScoreTable(tables, lesson);
  if (t == 0) return 0;
  const LessonScores& table = tables[t - 1];
  int place = 0;
  for (int e : ScorePlaces(table)) {
    ++place;
    if (TrimBlanks(table.Entry(e).name) == TrimBlanks(student)) return place;
  }
  return 0;
}

std::vector<SlotRow> SlotRows(const Classroom& room, const ClassroomStudent& student,
                              const ClassroomFilter& filter) {
  std::vector<SlotRow> rows;
  const StudentRecord s = student.Record();
  const int current = CurrentLessonRecord(s);
  for (int k = 1; k <= kLessonRecords; ++k) {
    const LessonRecord& record = s.Lesson(k);
    if (!KeepsRecord(filter, record)) continue;
    const std::string lesson = RecordLesson(record);
    for (int i = 1; i <= kResultSlots; ++i) {
      const ResultSlot& slot = record.Slot(i);
      if (slot.Free()) continue;
      SlotRow row;
      row.student = student.name;
      row.lesson = lesson;
      row.record = k;
      row.exercise = i;
      row.code = slot.code;
      row.title = SlotTitle(LessonOf(room, lesson), i, slot.code);
      row.passages = slot.passages;
      row.help = slot.help;
      row.time = slot.time;
      row.score = slot.score;
      row.current = k == current;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<TotalRow> TotalRows(const Classroom& room, const ClassroomStudent& student,
                                const ClassroomFilter& filter) {
  std::vector<TotalRow> rows;
  const StudentRecord s = student.Record();
  const int current = CurrentLessonRecord(s);
  for (int k = 1; k <= kLessonRecords; ++k) {
    const LessonRecord& record = s.Lesson(k);
    if (!KeepsRecord(filter, record)) continue;
    TotalRow row;
    row.student = student.name;
    row.lesson = RecordLesson(record);
    row.record = k;
    row.current = k == current;
    row.exercises = CountedExercises(LessonOf(room, row.lesson), record);
    // Needs row.exercises from the line above, which also bounds the loop below, so total, done
    // and time cover the same slots.
    row.total = RecordTotal(record, row.exercises);
    for (int i = 1; i <= row.exercises; ++i) {
      if (record.Slot(i).passages >= 1) ++row.done;
      row.time += record.Slot(i).time;
    }
    row.place = ScorePlace(room.scores, row.lesson, student.name);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ombi
