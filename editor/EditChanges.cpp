// What the widget's keys change in the text.
#include <algorithm>

#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "shared/screen/ScreenSave.h"

namespace ombi {

void EditSession::Type(char c) {
  if (Length() >= capacity) {
    ctx.platform.Bell();
    return;
  }
  if (insert || cursor == EndPos())
    text.insert(cursor, 1, c);
  else
    text[cursor] = c;
  ++cursor;
  Changed();
}

void EditSession::NewParagraph() {
  // A paragraph mark is a character of the text: the capacity holds for it too.
  if (Length() >= capacity) {
    ctx.platform.Bell();
    return;
  }
  text.insert(cursor, 1, kParagraphMark);
  ++cursor;
  Changed();
}

void EditSession::Backspace() {
  if (cursor == 0) return;
  text.erase(--cursor, 1);
  Changed();
}

void EditSession::Delete() {
  if (cursor >= EndPos()) return;
  text.erase(cursor, 1);
  Changed();
}

void EditSession::Cut() {
  const std::size_t a = std::min(selStart, selEnd);
  const std::size_t b = std::min(std::max(selStart, selEnd), EndPos());
  if (a >= b) return;
  // A cut the clipboard cannot hold would lose what it does not hold.
  if (b - a > kClipboardSize) {
    ctx.platform.Bell();
    return;
  }
  ctx.editor.entry.clipboard = text.substr(a, b - a);
  text.erase(a, b - a);
  cursor = selStart = selEnd = a;
  Changed();
}

void EditSession::Paste() {
  const std::string& clip = ctx.editor.entry.clipboard;
  if (clip.empty()) return;
  // Never more than the caller can take back, nor than the text may hold.
  const std::size_t limit = std::min(capacity, kPasteLimit);
  const std::size_t room = limit > Length() ? limit - Length() : 0;
  std::size_t n = clip.size();
  if (n > room) {
    ctx.platform.Bell();
    n = room;
  }
  text.insert(cursor, clip, 0, n);
  selStart = selEnd = cursor;
  if (n > 0) Changed();
}

void EditSession::Review() {
  if (review) ReviewTextScreen(ctx);
}

}  // namespace ombi
