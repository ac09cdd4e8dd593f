#pragma once
// Making room in the lesson text, or closing it up.
#include "shared/lesson/LessonText.h"

namespace ombi {

// n > 0: inserts n empty lines before line at; n < 0: deletes -n lines from
// line at on; the following lines move. False, with nothing changed, when the
// text would pass 400 lines.
bool ShiftLines(LessonText& text, int at, int n);

}  // namespace ombi
