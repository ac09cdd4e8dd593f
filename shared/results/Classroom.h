#pragma once
// A classroom directory read as the programs read it: the students' results
// files, the lessons their records name and the best scores. Nothing in the
// directory is ever written.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/classroom/ScoreTables.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/ExerciseList.h"

namespace ombi {

// Names to keep, in UTF-8 as given on the command line; an empty one keeps
// all. A name matches without regard to case or accents (NameMatches).
struct ClassroomFilter {
  std::string student;
  std::string lesson;
};

// A student as the results file holds it: the file's bytes, decoded when
// asked, so that a class weighs in memory about what its files weigh.
struct ClassroomStudent {
  std::string name;   // code page 850, the file's name before ".ELV"
  std::string bytes;  // the file's 1920 bytes, found sound when read

  StudentRecord Record() const;
};

// A lesson named by a record, as the loader builds its exercise list.
struct ClassroomLesson {
  bool loaded = false;  // a lesson file with the signature was read
  ExerciseList list;
};

// A file that could not be used (or a line of it), for the standard error.
struct ClassroomProblem {
  std::string path;
  int line = 0;  // 0 when the whole file is meant
  std::string message;
};

struct Classroom {
  std::vector<ClassroomStudent> students;          // in the viewer's order
  std::map<std::string, ClassroomLesson> lessons;  // by the records' lesson names
  ScoreTables scores;                              // the sound lines of OMBI.SCO
  std::vector<HistoryRun> history;                 // the runs the filter keeps, in order
  std::vector<ClassroomProblem> problems;
};

// Reads the classroom at dir, the best scores and the history only when
// asked; the lessons the history names are read too. Damaged, short
// or foreign results files, lesson files without the signature and damaged
// best-scores lines are reported in problems and left out; the rest is read.
// A lesson without a file is no problem: its records still count.
Classroom ReadClassroom(const std::filesystem::path& dir, const ClassroomFilter& filter,
                        bool withScores, bool withHistory = false);

// A record in use whose lesson the filter keeps.
bool KeepsRecord(const ClassroomFilter& filter, const LessonRecord& record);

}  // namespace ombi
