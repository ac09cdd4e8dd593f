// The text-entry widget's run: the page shown, a key name read and handled,
// until Escape.
#include <algorithm>

#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// A step takes no argument, which is why typed characters and the mouse are handled before the
// table is searched.
struct Command {
  std::string_view name;
  void (EditSession::*step)();
};

constexpr Command kCommands[] = {
    {"$BS", &EditSession::Backspace},
    {"$Del", &EditSession::Delete},
    {"$Shift-Del", &EditSession::Cut},
    {"$Shift-Ins", &EditSession::Paste},
    {"$Ins", &EditSession::ToggleInsert},
    {"$CR", &EditSession::NewParagraph},
    {"$G", &EditSession::Left},
    {"$D", &EditSession::Right},
    {"$H", &EditSession::Up},
    {"$B", &EditSession::Down},
    {"$Home", &EditSession::LineStart},
    {"$END", &EditSession::LineEndKey},
    {"$PgUp", &EditSession::PageUp},
    {"$PgDn", &EditSession::PageDown},
    {"$Ctrl-Home", &EditSession::TextStart},
    {"$Ctrl-PgUp", &EditSession::TextStart},
    {"$Ctrl-END", &EditSession::TextEnd},
    {"$Ctrl-PgDn", &EditSession::TextEnd},
    {"$Ctrl-g", &EditSession::WordLeft},
    {"$Ctrl-d", &EditSession::WordRight},
    {"$HT", &EditSession::TabRight},
    {"$Shift-Tab", &EditSession::TabLeft},
    {"$F2", &EditSession::Review},
};

}  // namespace

void EditSession::Handle(const std::string& name, const AreaCell& cell) {
  if (name.size() == 1) {  // a character ("$" among them)
    Type(name[0]);
    return;
  }
  if (name == "$MOUSE") {
    Mouse(cell);
    return;
  }
  for (const Command& c : kCommands)
    if (c.name == name) {
      (this->*c.step)();
      return;
    }
  // Any other name ("$Shift-CR") does nothing.
}

// Edits the shared entry text in place, so Escape ends the edit but does not undo it. modified is
// only ever set to true here; the caller must clear it beforehand.
void EditText(EditorContext& ctx, const EditArea& area, std::string_view accepted, int capacity,
              bool& modified, bool reviewAllowed) {
  std::string& text = ctx.editor.entry.text;
  EditSession s(ctx, area, text, modified);
  s.accepted = accepted.empty() ? DefaultAcceptedCharacters() : std::string(accepted);
  const std::size_t most = kTextStorage - static_cast<std::size_t>(area.width);
  // Raising capacity to 1 before the cast keeps a negative value from becoming a huge size.
  // Length() counts the end mark, so a capacity of 78 lets typing reach 77 characters, plus the
  // paragraph mark added at the end.
  s.capacity = std::min(static_cast<std::size_t>(std::max(capacity, 1)), most);
  s.review = reviewAllowed;
  // The end mark gives the cursor a place after the last character. EndPos() and Length() count on
  // both added characters, so they must be there before the first layout.
  text += kEndMark;
  text += ' ';
  SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
  // ShowPage needs at least one line start, which only the layout provides.
  s.Relayout();
  for (;;) {
    s.ShowPage();
    AreaCell cell;
    const std::string name = ReadKeyName(ctx, area, s.accepted, kEditTextCommands, s.insert, cell);
    if (name == "$ESC") break;
    s.Handle(name, cell);
  }
  // Takes off the end mark and its blank and closes the text with a paragraph mark, so an empty
  // text comes back as that mark alone.
  text.resize(text.size() - 2);
  text += kParagraphMark;
  SetCursor(ctx, false, false);
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
