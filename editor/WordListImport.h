#pragma once
// The import of a ".LAC" word list into the content of an exercise.

namespace ombi {

struct EditorContext;

// The largest word-list file read; a longer one could not fit a lesson.
inline constexpr long kMaxWordListBytes = 256 * 1024;

// Lets the teacher pick a ".LAC" file and inserts its lines after line last
// of the lesson (last moves to the last of them). A file that cannot be read,
// is no text or whose lines would pass 399 lesson lines (one is kept for the
// content's "*") is named in a notice, and nothing changes. Characters of a
// UTF-8 file that the lesson cannot hold are reported. Nothing happens when
// no file is picked.
void ImportWordList(EditorContext& ctx, int& last);

}  // namespace ombi
