#pragma once
// The student program's screens: the status line of the header row, the
// lesson's exercise list with the student's results, and the exercise picker
// on that list. The viewer shows the same status line and list.

#include <functional>
#include <string>
#include <string_view>

namespace ombi {

struct Context;
struct StudentState;
struct LessonRecord;
struct ExerciseEntry;

// The measures of the run that just ended, shown by the status line.
struct RunFigures {
  int elapsed = 0;    // seconds
  int helpOfRun = 0;  // help the run added
};

// Redraws row 1: student, lesson, and with withExercise the current exercise
// and its "F1-Aide" key; with withResult the run's time and help instead.
void ShowStatusLine(Context& ctx, const StudentState& st, bool withExercise, bool withResult,
                    const RunFigures& figures = {});

// The same row with another program field where the student's name stands
// (the editor's "OMBIedit") and the lesson name given.
void ShowStatusLine(Context& ctx, std::string_view programField, std::string_view lessonName,
                    bool withExercise, bool withResult, const RunFigures& figures = {});

// The work area as a table of the lesson's exercises: the header in the
// highlight role on row 1, then the line rowOf gives for each exercise (its
// number and entry) from row 2. The student's list and the editor's share it.
void ShowExerciseRows(Context& ctx, std::string_view header,
                      const std::function<std::string(int, const ExerciseEntry&)>& rowOf);

// The exercise list in the work area: passages and score from the record's
// slots, help percentage and time from the exercise entries.
void ShowExerciseList(Context& ctx, const LessonRecord& record);

// Lets the student choose an exercise on the list; n in and out, 0 when
// cancelled. The selection wraps at both ends.
void PickExercise(Context& ctx, int& n);

// The pointing of PickExercise without its message, for the editor's commands
// too: the chosen exercise's ":" marked in role 1, keys and clicks on the
// list's rows; n in and out (1 when it is outside the list), 0 for Escape.
// Clears the bottom area afterwards.
void SelectExercise(Context& ctx, int& n);

}  // namespace ombi
