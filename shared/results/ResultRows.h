#pragma once
// What the tool writes, row by row, from a classroom read from its files:
// one row per exercise slot in use, and one per student and lesson.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shared/results/Classroom.h"

namespace ombi {

// Texts in code page 850, as the files hold them.
struct SlotRow {
  std::string student, lesson;
  int record = 0;    // 1 to 10
  int exercise = 0;  // 1 to 18
  ExerciseCode code;
  std::string title;  // 20 characters, blank-padded
  int passages = 0, help = 0, time = 0, score = 0;
  bool current = false;
};

struct TotalRow {
  std::string student, lesson;
  int record = 0;
  bool current = false;
  long total = 0;     // as the best scores count it
  int done = 0;       // exercises with at least one passage
  int exercises = 0;  // the lesson's exercise count
  long time = 0;      // seconds, over the same exercises
  int place = 0;      // in the lesson's best scores; 0 when not there
  // A lesson only the history holds (record 0): pushed out of the results
  // file, or the file gone. Its figures are the history's runs replayed as
  // the student program scores them.
  bool fromHistory = false;
};

// The lesson of that name as read (not loaded when it has no file).
const ClassroomLesson& LessonOf(const Classroom& room, const std::string& name);

// The title of exercise i: the lesson's own when its entry i has the slot's
// code, else the built-in title of the code.
std::string SlotTitle(const ClassroomLesson& lesson, int i, const ExerciseCode& code);

// The exercises a record counts: the lesson's count when its file was read,
// else those the record's slots hold (the highest slot in use).
int CountedExercises(const ClassroomLesson& lesson, const LessonRecord& record);

// The student's place (1 to 10) in the lesson's table, in the order the
// viewer shows it; 0 when the lesson has no table or the student is not in it.
int ScorePlace(const ScoreTables& tables, std::string_view lesson, std::string_view student);

// The rows of one student's slots in use, appended to rows.
void AppendSlotRows(const Classroom& room, const ClassroomStudent& student,
                    const ClassroomFilter& filter, std::vector<SlotRow>& rows);
// Those of every student, students in the viewer's order.
std::vector<SlotRow> SlotRows(const Classroom& room, const ClassroomFilter& filter);
std::vector<TotalRow> TotalRows(const Classroom& room, const ClassroomFilter& filter);

// A result slot rebuilt from the history's runs as the student program
// keeps it: the run's score averaged in, the time added up.
struct ReplayedSlot {
  ExerciseCode code;
  std::string title;
  int passages = 0, help = 0, score = 0;
  long time = 0;
};
using ReplayedLesson = std::map<int, ReplayedSlot>;  // by exercise number

// The lessons of room.history that no results file holds, by student and
// lesson (code page 850).
std::map<std::pair<std::string, std::string>, ReplayedLesson> HistoryOnlyLessons(
    const Classroom& room);

// The exercises a lesson only the history holds counts: the lesson's count
// when its file was read, else the highest exercise of its runs.
int CountedExercises(const ClassroomLesson& lesson, const ReplayedLesson& replayed);

// The lessons of room.history that no results file holds, one row per
// student and lesson.
std::vector<TotalRow> HistoryTotalRows(const Classroom& room);

// TotalRows and then HistoryTotalRows of each student, students in the
// viewer's order.
std::vector<TotalRow> ClassTotalRows(const Classroom& room, const ClassroomFilter& filter);

}  // namespace ombi
