#pragma once
// Whether the lesson's main text fits on the reading screen (LECTURE): drawn
// there, a longer text scrolls its first lines away before they are read.
#include <vector>

#include "shared/lesson/LessonText.h"
#include "tools/LessonProblems.h"

namespace ombi {

// The work area's 19 rows, less the one the cursor takes after the text.
constexpr int kReadingScreenRows = 18;

// The rows the main text takes when the programs draw it whole, as the
// reading exercise does.
int ReadingScreenRows(const LessonText& text);

// A warning at line 1 when the main text takes more than 18 rows.
void CollectReadingScreenProblems(const LessonText& text, std::vector<LessonProblem>& problems);

}  // namespace ombi
