#pragma once
// Which lesson record the student works in, choosing a lesson and the
// exchange of results between the record and the lesson's exercise list.
#include <string>
#include <string_view>

#include "shared/lesson/FileBytes.h"

namespace ombi {

struct Context;
struct ExerciseList;
struct StudentRecord;
struct StudentState;

// The highest record 1 to 10 with the current flag; 1 when none has it.
int CurrentLessonRecord(const StudentRecord& record);
// The highest record whose lesson name is not free; 0 when all are free.
int LastLessonRecord(const StudentRecord& record);
// Every slot of record k has a passage or is free; given the lesson's list,
// every exercise of it has a passage as CountedSlot counts it.
bool LessonComplete(const StudentRecord& record, int k, const ExerciseList* list = nullptr);
// In the current record, the highest exercise of the list with a passage
// (as CountedSlot counts it); 0 when none has.
int LastExerciseDone(const StudentState& st, const ExerciseList& list);

// The record steps of a chosen lesson: the record that has the name (the
// highest), else the next free one, else all move towards record 1 and it
// takes record 10 (emptied); then it alone carries the current flag.
int AssignLessonRecord(StudentRecord& record, std::string_view lessonName);

// Lets the student pick a lesson file and loads it (LoadSignedLesson): its
// name (empty when cancelled), its record number k and how its file was read.
// A file without the lesson signature gets the notice "Fichier incorrect :
// NAME" and the picker again. The caller makes k the current record and takes
// the lesson with TakeLoadedLesson.
FileOutcome ChooseLesson(Context& ctx, StudentRecord& record, std::string& name, int& k);

// LoadLesson, then the results of st.currentRecord go to the exercise
// entries and the entries' codes to the slots; resultsChanged is cleared. A
// lesson file that cannot be read is noted (NoteLessonNotRead) and leaves an
// empty exercise list.
void OpenLesson(Context& ctx, StudentState& st, std::string_view name);

// OpenLesson's steps after the load, whose outcome is given.
void TakeLoadedLesson(Context& ctx, StudentState& st, FileOutcome outcome, std::string_view name);

// The exchange step alone, with record k (the viewer's lesson opening). A
// slot that holds another exercise's results keeps them, and its code, and
// gives the entry none.
void ExchangeResults(ExerciseList& list, StudentRecord& record, int k);

}  // namespace ombi
