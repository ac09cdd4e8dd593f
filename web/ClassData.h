#pragma once
// What the class page shows, gathered from a classroom read as ombiresults
// reads it (results files first, the history for what they no longer hold).
// No HTML here: the page is drawn from these by ClassPage.
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/results/Classroom.h"
#include "shared/results/ResultRows.h"

namespace ombi::web {

// Texts are code page 850, as the classroom files hold them.
struct GridCell {
  bool present = false;  // the pupil has worked on the lesson
  long total = 0;
  int done = 0, exercises = 0;
  bool fromHistory = false;  // the results file no longer holds it
};

struct ClassGrid {
  std::vector<std::string> pupils;           // as people sort names, accents ignored
  std::vector<std::string> lessons;          // the same order
  std::vector<std::vector<GridCell>> cells;  // [pupil][lesson]
};

struct PupilExercise {
  int number = 0;
  std::string code, title;
  int passages = 0, help = 0, score = 0;
  long time = 0;
  int lastRun = -1, bestRun = -1;  // run scores from the history; -1 without runs
};

struct PupilLesson {
  std::string lesson;
  bool fromHistory = false;
  std::vector<PupilExercise> exercises;
};

struct PupilView {
  std::string name;
  std::vector<PupilLesson> lessons;  // as the grid orders them
  std::vector<HistoryRun> runs;      // in the order of time
};

struct LessonExercise {
  int number = 0;
  std::string code, title;
  int pupils = 0;                        // who ran it at least once
  double score = 0, help = 0, time = 0;  // averages over those pupils
};

struct LessonView {
  std::string lesson;
  int pupils = 0;  // who worked on the lesson
  std::vector<LessonExercise> exercises;
  int hardest = 0;  // the exercise with the lowest average score; 0 when none
};

// Name order for people: without regard to case or accents, then by bytes.
bool PeopleOrder(const std::string& a, const std::string& b);

// Reads the classroom at dir with its best scores and history.
Classroom ReadClass(const std::string& dir);

ClassGrid MakeGrid(const std::vector<TotalRow>& totals);
// name: a pupil of the classroom, exactly as its results file is named.
PupilView MakePupil(const Classroom& room, const std::string& name);
LessonView MakeLesson(const Classroom& room, const std::string& lesson);

}  // namespace ombi::web
