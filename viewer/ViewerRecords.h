#pragma once
// The viewer's read-only use of the student's file and of the lessons.
#include <string>
#include <string_view>

namespace ombi {

struct StudentContext;
struct LessonRecord;

// The lesson of a record; empty for a free record (or one without a name).
std::string RecordLesson(const LessonRecord& record);

// The highest record 1 to 10 of the file in memory whose lesson is the lesson
// cut to 8 characters; 0 when none is, or when the lesson is empty.
int FindLessonRecord(const StudentContext& ctx, std::string_view lesson);

// The sum of the scores of the record's first count slots (all 18 when count
// is out of range).
long RecordTotal(const LessonRecord& record, int count = 18);

// Reads the student's file for viewing, never changing it. A file shorter than
// a whole results file gives its complete lesson records, the others free.
// False, with the previous file still in memory, when nothing could be read.
bool ReadStudentForViewer(StudentContext& ctx, std::string_view name);

// Loads the lesson and exchanges the results with record k, also when the
// lesson has no exercises. A damaged lesson file gives an empty exercise list
// rather than ending the viewer.
void OpenLessonForViewer(StudentContext& ctx, std::string_view lesson, int k);

}  // namespace ombi
