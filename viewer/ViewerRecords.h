#pragma once
// The viewer's read-only use of the student's file and of the lessons.
#include <string>
#include <string_view>

namespace ombi {

struct ViewerContext;

// The highest record 1 to 10 of the file in memory whose lesson is the lesson
// cut to 8 characters; 0 when none is, or when the lesson is empty.
int FindLessonRecord(const ViewerContext& ctx, std::string_view lesson);

// Reads the student's file for viewing, never changing it. A file shorter than
// a whole results file gives its complete lesson records, the others free.
// False, with the previous file still in memory, when nothing could be read.
bool ReadStudentForViewer(ViewerContext& ctx, std::string_view name);

// Loads the lesson and exchanges the results with record k, also when the
// lesson has no exercises. A damaged lesson file gives an empty exercise list
// rather than ending the viewer.
void OpenLessonForViewer(ViewerContext& ctx, std::string_view lesson, int k);

}  // namespace ombi
