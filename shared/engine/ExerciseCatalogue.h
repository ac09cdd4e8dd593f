#pragma once
// Building the exercise list from the directives of the lesson text.
#include <string>
#include <vector>

#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

struct ExerciseKind;

// What the builder changed in the text, for the tools that report it.
struct ExerciseListChanges {
  bool appendedEnd = false;   // "&Z" added after the last line
  bool noRoomForEnd = false;  // 400 lines, no "&Z": the end slot is line 401
  int tooManyAt = 0;          // line of the 19th directive, now "&Z"; 0 if none
  int errorAt = 0;            // line of an unknown directive; 0 if none
};

// Fills list from the directives of text. Codes, titles, parameters and first
// lines are set; passages, help and time are left as they are. May append
// "&Z" or replace the 19th directive by "&Z".
ExerciseListChanges BuildExerciseList(LessonText& text, ExerciseList& list);

// Reads the parameter lines of an exercise of the kind, from line onward
// (line then stands after them), into the entry's code, parameter and flags.
// The one reading of these lines: number lines of one or two digits (a line
// that is none reads as 0) and flags in either case, by NumberLine.h. The
// routines take what it read (TakeParameters, ExerciseLines.h).
void ReadParameterLines(const LessonText& text, const ExerciseKind& kind, int& line,
                        ExerciseEntry& entry);

// 1 for n = 0, the first line of entry n for 1 <= n <= count + 1, else the
// line after the last one.
int ExerciseFirstLine(const LessonText& text, const ExerciseList& list, int n);

// The parameter lines that follow the directive of an exercise of this code,
// as the editor writes them and the builder reads them: the number line
// (parameter, or the digit of a U code) without leading blanks, then the O/N
// flag lines of E, I and K, or the "#2" line of a second variant. Empty for a
// code outside the table of kinds.
std::vector<std::string> ParameterLines(const ExerciseCode& code, int parameter);

// The built-in title of a code ("A" gives "LECTURE             "); 20 blanks
// for a code without one.
std::string BuiltInTitle(const ExerciseCode& code);

}  // namespace ombi
