#include "shared/engine/ReadTextLine.h"

#include "shared/Context.h"

namespace ombi {

std::string ReadTextLine(Context& ctx, int stopLine) {
  LessonState& ls = ctx.lesson;
  std::string s = ls.lesson.Line(ls.lineCursor);
  ++ls.lineCursor;
  if (s.find('[') != std::string::npos) ctx.engine.inTitle = true;
  if (s.find(']') != std::string::npos) ctx.engine.inTitle = false;
  if (ctx.engine.inTitle) return s + "\r\n";

  if (!s.empty() && s[0] == '*') return s;
  if (ls.lineCursor == stopLine) return s;
  const std::string& next = ls.lesson.Line(ls.lineCursor);
  if (next.empty() || next[0] == '*' || next.find('[') != std::string::npos) return s;
  // The next line's first word: its first character, then up to a blank.
  std::size_t w = 1;
  while (w < next.size() && next[w] != ' ') ++w;
  // The author broke the line although that word would still have fitted.
  if (s.size() + w + 1 < 78) s += kLineEndMark;
  return s;
}

}  // namespace ombi
