#pragma once
// What the viewer remembers between the turns of its loop: the score tables,
// the selections and the view.
#include <string>

#include "shared/classroom/ScoreTables.h"

namespace ombi {

enum class View { Scores, Detail, Global };

struct ViewerState {
  ScoreTables tables;         // read once at start
  std::string student;        // the selected student, empty at start
  std::string studentInFile;  // the student whose file is in memory
  std::string lesson;         // the selected lesson, empty at start
  std::string lessonOpened;   // the lesson last opened for the detail view
  View view = View::Scores;
};

}  // namespace ombi
