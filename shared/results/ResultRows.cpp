/*
 * Turns a classroom already in memory into rows for the tables: exercise slots, lesson totals, and
 * totals rebuilt from history runs. Figures come from the student's records, read against the
 * lesson's exercise list when it was loaded and taken as stored otherwise. Lessons found in the
 * history but in no student's record are replayed run by run into slots, then summed like the
 * others. ClassTotalRows joins both kinds and orders them by student. Nothing here changes the
 * classroom.
 */
#include "shared/results/ResultRows.h"

#include <algorithm>
#include <map>
#include <set>

#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/Scoring.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/text/NameOrder.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

const ClassroomLesson& LessonOf(const Classroom& room, const std::string& name) {
  // Static because a reference to it is returned; its loaded stays false, which sends callers to
  // the record's own figures.
  static const ClassroomLesson kNone;
  const auto it = room.lessons.find(name);
  return it == room.lessons.end() ? kNone : it->second;
}

std::string SlotTitle(const ClassroomLesson& lesson, int i, const ExerciseCode& code) {
  // The range test must come before Entry(i). The code is compared too, because the list may now
  // have another exercise at place i, whose title would be wrong for this slot.
  if (lesson.loaded && i >= 1 && i <= lesson.list.count && lesson.list.Entry(i).code == code)
    return lesson.list.Entry(i).title;
  return BuiltInTitle(code);
}

int CountedExercises(const ClassroomLesson& lesson, const LessonRecord& record) {
  if (lesson.loaded) return std::min(lesson.list.count, kResultSlots);
  // Searches down from the last slot, so gaps count: with slots 1 and 4 in use the result is 4,
  // not 2.
  for (int i = kResultSlots; i >= 1; --i)
    if (!record.Slot(i).Free()) return i;
  return 0;
}

int ScorePlace(const ScoreTables& tables, std::string_view lesson, std::string_view student) {
  // Table numbers start at 1, with 0 for no table, hence the t - 1 below.
  const int t = FindScoreTable(tables, lesson);
  if (t == 0) return 0;
  const LessonScores& table = tables[t - 1];
  int place = 0;
  for (int e : ScorePlaces(table)) {
    ++place;
    // Both names are trimmed, so blanks used as padding do not keep a student from being found.
    if (TrimBlanks(table.Entry(e).name) == TrimBlanks(student)) return place;
  }
  return 0;
}

void AppendSlotRows(const Classroom& room, const ClassroomStudent& s, const ClassroomFilter& filter,
                    std::vector<SlotRow>& rows) {
  const StudentRecord student = s.Record();
  const int current = CurrentLessonRecord(student);
  for (int k = 1; k <= kLessonRecords; ++k) {
    const LessonRecord& record = student.Lesson(k);
    if (!KeepsRecord(filter, record)) continue;
    const std::string lesson = RecordLesson(record);
    const ClassroomLesson& known = LessonOf(room, lesson);
    // Goes over all the slots rather than up to CountedExercises: a slot in use past the lesson's
    // end still gets a row here, while TotalRows leaves it out of done and time.
    for (int i = 1; i <= kResultSlots; ++i) {
      if (record.Slot(i).Free()) continue;
      // Up to the lesson's end, a slot counts for the exercise now at its place.
      const ResultSlot slot = known.loaded && i <= known.list.count
                                  ? CountedSlot(record, i, known.list)
                                  : record.Slot(i);
      // This reference holds until the next emplace_back, which may move the rows; it must not be
      // kept beyond this pass.
      SlotRow& row = rows.emplace_back();
      row.student = s.name;
      row.lesson = lesson;
      row.record = k;
      row.exercise = i;
      row.code = slot.code;
      row.title = SlotTitle(known, i, slot.code);
      row.passages = slot.passages;
      row.help = slot.help;
      row.time = slot.time;
      row.score = slot.score;
      row.current = k == current;
    }
  }
}

std::vector<SlotRow> SlotRows(const Classroom& room, const ClassroomFilter& filter) {
  std::vector<SlotRow> rows;
  for (const ClassroomStudent& s : room.students) AppendSlotRows(room, s, filter, rows);
  return rows;
}

std::vector<TotalRow> TotalRows(const Classroom& room, const ClassroomFilter& filter) {
  std::vector<TotalRow> rows;
  for (const ClassroomStudent& s : room.students) {
    const StudentRecord student = s.Record();
    const int current = CurrentLessonRecord(student);
    for (int k = 1; k <= kLessonRecords; ++k) {
      const LessonRecord& record = student.Lesson(k);
      if (!KeepsRecord(filter, record)) continue;
      TotalRow row;
      row.student = s.name;
      row.lesson = RecordLesson(record);
      row.record = k;
      row.current = k == current;
      const ClassroomLesson& known = LessonOf(room, row.lesson);
      row.exercises = CountedExercises(known, record);
      row.total = known.loaded ? ListTotal(record, known.list) : RecordTotal(record, row.exercises);
      for (int i = 1; i <= row.exercises; ++i) {
        // When the lesson is loaded, row.exercises is never above list.count, so i stays within
        // the list CountedSlot is given.
        const ResultSlot slot = known.loaded ? CountedSlot(record, i, known.list) : record.Slot(i);
        if (slot.passages >= 1) ++row.done;
        row.time += slot.time;
      }
      row.place = ScorePlace(room.scores, row.lesson, s.name);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

namespace {

// The students and lessons the results files hold.
std::set<std::pair<std::string, std::string>> FileLessons(const Classroom& room) {
  // The lesson filter plays no part here: a record in use counts as held even when its row would
  // be filtered out, so its runs cannot come back as a history-only lesson.
  std::set<std::pair<std::string, std::string>> held;
  for (const ClassroomStudent& s : room.students) {
    const StudentRecord student = s.Record();
    for (const LessonRecord& record : student.lessons)
      if (!record.Free()) held.insert({s.name, RecordLesson(record)});
  }
  return held;
}

}  // namespace

std::map<std::pair<std::string, std::string>, ReplayedLesson> HistoryOnlyLessons(
    const Classroom& room) {
  std::map<std::pair<std::string, std::string>, ReplayedLesson> lessons;
  const auto held = FileLessons(room);
  // The runs must be replayed in their order: help and score are each worked out from the value
  // the earlier runs left, and the code, title and passage number that remain are those of the
  // last run.
  for (const HistoryRun& run : room.history) {
    if (run.exercise < 1 || run.exercise > kResultSlots) continue;
    if (held.count({run.student, run.lesson})) continue;
    // The first run of an exercise creates its lesson and slot here, with passages, help, score
    // and time at zero.
    ReplayedSlot& r = lessons[{run.student, run.lesson}][run.exercise];
    r.code = run.code;
    r.title = run.title;
    // Takes the run's own passage number instead of counting runs: if the history holds just
    // passages 3 and 4, the slot ends with 4.
    r.passages = run.passage;
    // The run's help percentage is its help over 100 items.
    const RunMeasure m{.letter = ' ',
                       .helpOfRun = run.helpPercent,
                       .itemCount = 100,
                       .timeAllowance = 0,
                       .elapsed = run.seconds,
                       .escaped = run.abandoned};
    r.help = HelpPercentage(r.help, m, run.passage);
    r.score = SlotScore(r.score, run.passage, run.score);
    r.time += run.seconds;
  }
  return lessons;
}

int CountedExercises(const ClassroomLesson& lesson, const ReplayedLesson& replayed) {
  if (lesson.loaded) return std::min(lesson.list.count, kResultSlots);
  // The map is sorted by exercise number, so its last key is the highest: runs of exercises 2 and
  // 5 give 5.
  return replayed.empty() ? 0 : replayed.rbegin()->first;
}

std::vector<TotalRow> HistoryTotalRows(const Classroom& room) {
  std::vector<TotalRow> rows;
  // No filter is passed: the rows follow whatever runs room.history was given. The row's record
  // stays 0, which the CSV shows as an empty field.
  for (const auto& [key, exercises] : HistoryOnlyLessons(room)) {
    TotalRow row;
    row.student = key.first;
    row.lesson = key.second;
    row.fromHistory = true;
    row.exercises = CountedExercises(LessonOf(room, row.lesson), exercises);
    for (const auto& [n, r] : exercises) {
      // Exercises past the lesson's present end are left out of total, time and done alike, so
      // done cannot exceed exercises.
      if (n > row.exercises) continue;
      row.total += r.score;
      row.time += r.time;
      if (r.passages >= 1) ++row.done;
    }
    row.place = ScorePlace(room.scores, row.lesson, row.student);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TotalRow> ClassTotalRows(const Classroom& room, const ClassroomFilter& filter) {
  std::vector<TotalRow> rows = TotalRows(room, filter);
  for (TotalRow& row : HistoryTotalRows(room)) rows.push_back(std::move(row));
  // The sort has to be stable: it compares students alone, and equal ones must keep their file
  // rows in record order, followed by their history rows.
  std::stable_sort(rows.begin(), rows.end(), [](const TotalRow& a, const TotalRow& b) {
    return NameOrderLess(a.student, b.student);
  });
  return rows;
}

}  // namespace ombi
