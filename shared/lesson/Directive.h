#pragma once
// Reading the next exercise directive through the line cursor.
#include <string>

#include "shared/lesson/LessonText.h"

namespace ombi {

struct Context;

// Takes trimmed lines from lineCursor into buffer (advancing the cursor)
// until one begins with "&"; the line at the line count is never taken.
// Gives the directive letter: the buffer's second character ('\x20' for a
// lone "&"), or 'Z' when no directive was found.
char ReadDirective(const LessonText& text, int& lineCursor, std::string& buffer);

// The same on the context's lesson and line cursor.
char ReadDirective(Context& ctx, std::string& buffer);

// The first line at or after the line cursor that begins with "&" (where the
// current part ends, the next directive), or the line after the lesson's last.
int PartEnd(const Context& ctx);

}  // namespace ombi
