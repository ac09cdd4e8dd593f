#pragma once
// The editor's program-wide state: the lesson being edited, its edit
// buffers and the text-entry widget's text and clipboard.
#include <array>
#include <string>

#include "editor/TextEntry.h"
#include "shared/lesson/LessonFileFormat.h"

namespace ombi {

struct EditorState {
  std::string lessonName;  // code page 850, at most 8 characters
  bool modified = false;   // the lesson differs from its file
  // Lines copied out of the lesson for the widget, and the exercise
  // dialog's saved content; buffers[0] is buffer 1.
  std::array<std::string, kMaxLessonLines> buffers;
  TextEntryState entry;
};

}  // namespace ombi
