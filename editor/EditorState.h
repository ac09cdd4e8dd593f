#pragma once
// The editor's program-wide state: the lesson being edited, its edit
// buffers and the text-entry widget's text and clipboard.
#include <array>
#include <memory>
#include <string>

#include "editor/TextEntry.h"
#include "shared/lesson/FileLock.h"
#include "shared/lesson/LessonFileFormat.h"

namespace ombi {

// The lesson lines that the text-entry widget holds while they are edited,
// so that a hang-up meanwhile keeps what was typed.
struct LinesInEntry {
  int first = 0, count = 0;  // the lines they replace
  bool changed = false;      // the widget's text was changed
  bool open = false;
};

struct EditorState {
  std::string lessonName;  // code page 850, at most 8 characters
  bool modified = false;   // the lesson differs from its file
  // The lesson's edit lock, held while it is open; without it (another
  // editor holds it) the lesson is only looked at and never saved.
  std::unique_ptr<TryLockedFile> lock;
  bool readOnly = false;
  LinesInEntry inEntry;
  // Lines copied out of the lesson for the widget, and the exercise
  // dialog's saved content; buffers[0] is buffer 1.
  std::array<std::string, kMaxLessonLines> buffers;
  TextEntryState entry;
};

}  // namespace ombi
