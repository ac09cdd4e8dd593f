#pragma once
// The student program's program-wide state: the student, the results file in
// memory and the open lesson's record. The viewer uses the same state in
// viewer mode, where no file is ever written.
#include <string>

#include "shared/classroom/StudentRecords.h"

namespace ombi {

struct StudentState {
  bool viewerMode = false;      // the results viewer: pick instead of type, never write
  std::string name;             // code page 850, at most 8 characters, upper case
  StudentRecord record;         // the student's file in memory
  bool fileFound = false;       // the file was read by the last ReadStudentFile
  int currentRecord = 1;        // 1 to 10: the record of the open lesson
  std::string lessonName;       // the open lesson, at most 8 characters
  bool resultsChanged = false;  // results changed since the lesson was opened
  // An unreadable file that could not be set aside: it is never overwritten.
  bool protectOldFile = false;
  // The run history could not be written: not tried again in this run.
  bool historyOff = false;
};

}  // namespace ombi
