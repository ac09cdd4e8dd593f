#include "shared/lesson/Directive.h"

#include "shared/Context.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

char ReadDirective(const LessonText& text, int& lineCursor, std::string& buffer) {
  buffer.clear();
  while ((buffer.empty() || buffer[0] != '&') && lineCursor < text.lineCount)
    buffer = TrimBlanks(text.Line(lineCursor++));
  // A buffer that is not a directive (no directive was left) reads as the
  // end of the lesson rather than as a letter of some text line.
  if (buffer.empty() || buffer[0] != '&') return 'Z';
  // A lone "&" is a directive without a letter: an error, as in the list.
  return buffer.size() >= 2 ? buffer[1] : ' ';
}

char ReadDirective(Context& ctx, std::string& buffer) {
  return ReadDirective(ctx.lesson.lesson, ctx.lesson.lineCursor, buffer);
}

int PartEnd(const Context& ctx) {
  const LessonText& text = ctx.lesson.lesson;
  for (int n = ctx.lesson.lineCursor; n <= text.lineCount; ++n) {
    const std::string& l = text.Line(n);
    if (!l.empty() && l[0] == '&') return n;
  }
  return text.lineCount + 1;
}

}  // namespace ombi
