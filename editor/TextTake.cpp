// Filling the widget's text and cutting it back into lines.
#include "editor/EditorContext.h"
#include "editor/TextEntry.h"

namespace ombi {

void SetText(EditorContext& ctx, std::string_view s, bool replace) {
  std::string& text = ctx.editor.entry.text;
  // Without replace, s goes after the text already there; takeAt is left alone, so cutting goes on
  // where it stood.
  if (replace) text.clear();
  text += s;
}

std::string CutTextLine(std::string_view text, std::size_t& at, int width) {
  if (at >= text.size()) return std::string(1, kEndMark);
  const std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
  const std::string_view chunk = text.substr(at, w);
  // The first of the two marks ends the line early and is passed over; only kPageMark stays in the
  // returned line.
  const std::size_t mark = chunk.find_first_of(std::string_view("\x14\x0c", 2));
  if (mark != std::string_view::npos) {
    at += mark + 1;
    return std::string(chunk.substr(0, chunk[mark] == kPageMark ? mark + 1 : mark));
  }
  if (chunk.size() < w) {  // the end of the text
    at = text.size();
    return std::string(chunk);
  }
  std::size_t blank = chunk.rfind(' ');
  if (blank == std::string_view::npos) {
    at += w;
    return std::string(chunk);
  }
  while (blank > 0 && chunk[blank - 1] == ' ') --blank;
  // With width 5, "ab cd ef" gives "ab" and at moves by 3, to the c. A blank at index 0 gives an
  // empty line, yet at still moves on.
  at += blank + 1;
  return std::string(chunk.substr(0, blank));
}

std::string TakeTextLine(EditorContext& ctx, int width, bool first) {
  TextEntryState& e = ctx.editor.entry;
  if (first) e.takeAt = 0;
  return CutTextLine(e.text, e.takeAt, width);
}

bool TextUsedUp(const EditorContext& ctx) {
  return ctx.editor.entry.takeAt >= ctx.editor.entry.text.size();
}

}  // namespace ombi
