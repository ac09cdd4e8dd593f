#pragma once
// Editing a range of lesson lines with the text-entry widget.
#include <optional>
#include <string>
#include <vector>

namespace ombi {

struct EditorContext;
struct LessonText;

// The lines as one text for the widget: trailing empty lines dropped (one is
// kept); a line end becomes a paragraph mark when the next line's first word
// would have fitted on the line, else a blank the widget may reflow.
std::string JoinLinesForEntry(std::vector<std::string> lines);

// Lets the teacher edit lines first to last of the lesson (last in and out:
// the range's new last line). The widget holds capacity lines of 78
// characters; review allows its F2. The lines come back cut at 78; an edit
// that would make the lesson longer than 400 lines is refused with "Trop de
// lignes ; édition abandonnée" and the lines stay as they were. A range only
// looked at is left as it was.
void EditLineRange(EditorContext& ctx, int first, int& last, int capacity, bool review);

// The widget's text, as EditText leaves it, cut at 78 and put in text in
// place of the old lines from first: the count of lines put, or nothing when
// they do not fit in the lesson (text then unchanged).
std::optional<int> PutEntryLines(EditorContext& ctx, int first, int old, LessonText& text);

// Shows "Trop de lignes ; édition abandonnée" until a key is pressed.
void TooManyLines(EditorContext& ctx);

}  // namespace ombi
