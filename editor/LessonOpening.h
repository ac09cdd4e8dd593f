#pragma once
// The start of the lesson loop: a lesson picked and read, or a new one named.

namespace ombi {

struct EditorContext;

// Lets the teacher pick a lesson file, read as a lesson or as a plain text;
// without one, asks the new lesson's name and empties the text. The lesson
// name stays empty when the teacher names none. The lesson is then claimed
// for editing (ClaimLesson).
void OpenOrCreateLesson(EditorContext& ctx);

}  // namespace ombi
