// The text-entry widget's run: the page shown, a key read and handled,
// until Escape.
#include <algorithm>

#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// Binds a key and its Shift state to the session method that Handle calls. Only Del, Ins and Enter
// have a second row for Shift. ReadEditKey drops keys without a row, so a null step still lets the
// key through.
constexpr EditCommand kCommands[] = {
    {key::kEsc, false, nullptr},  // ends the edit
    {key::kBackspace, false, &EditSession::Backspace},
    {key::kDel, false, &EditSession::Delete},
    {key::kDel, true, &EditSession::Cut},
    {key::kIns, true, &EditSession::Paste},
    {key::kIns, false, &EditSession::ToggleInsert},
    {key::kEnter, false, &EditSession::NewParagraph},
    {key::kEnter, true, nullptr},  // Shift-Enter does nothing
    {key::kLeft, false, &EditSession::Left},
    {key::kRight, false, &EditSession::Right},
    {key::kUp, false, &EditSession::Up},
    {key::kDown, false, &EditSession::Down},
    {key::kHome, false, &EditSession::LineStart},
    {key::kEnd, false, &EditSession::LineEndKey},
    {key::kPgUp, false, &EditSession::PageUp},
    {key::kPgDn, false, &EditSession::PageDown},
    {key::kCtrlHome, false, &EditSession::TextStart},
    {key::kCtrlPgUp, false, &EditSession::TextStart},
    {key::kCtrlEnd, false, &EditSession::TextEnd},
    {key::kCtrlPgDn, false, &EditSession::TextEnd},
    {key::kCtrlLeft, false, &EditSession::WordLeft},
    {key::kCtrlRight, false, &EditSession::WordRight},
    {key::kTab, false, &EditSession::TabRight},
    {key::kShiftTab, false, &EditSession::TabLeft},
    {key::kF2, false, &EditSession::Review},
};

}  // namespace

// An exact match wins wherever it stands in the table: Shift-Del passes the plain Del row,
// remembers it, then returns the Cut row. Shift-Left finds no Shift row and falls back to the
// plain one, as does kShiftTab when read with Shift down.
const EditCommand* FindEditCommand(int key, bool shifted) {
  const EditCommand* plain = nullptr;
  for (const EditCommand& c : kCommands) {
    if (c.key != key) continue;
    if (c.shifted == shifted) return &c;
    if (!c.shifted) plain = &c;
  }
  return shifted ? plain : nullptr;
}

void EditSession::Handle(const EditKey& k) {
  switch (k.kind) {
    case EditKey::Kind::Character:
      Type(k.ch);
      return;
    case EditKey::Kind::Click:
      Mouse(k.cell);
      return;
    case EditKey::Kind::Command:
      if (const EditCommand* c = FindEditCommand(k.key, k.shifted); c && c->step)
        (this->*c->step)();
      return;
    case EditKey::Kind::None:
      return;
  }
}

void EditText(EditorContext& ctx, const EditArea& area, std::string_view accepted, int capacity,
              bool& modified, bool reviewAllowed) {
  // The session edits this string in place, so the caller fills it before the call and finds the
  // result in it afterwards.
  std::string& text = ctx.editor.entry.text;
  EditSession s(ctx, area, text, modified);
  s.accepted = accepted.empty() ? DefaultAcceptedCharacters() : std::string(accepted);
  const std::size_t most = kTextStorage - static_cast<std::size_t>(area.width);
  // The capacity is raised to 1 before the cast, since a negative int would become a huge size.
  // Length counts kEndMark, so a capacity of 78 lets 77 characters be typed.
  s.capacity = std::min(static_cast<std::size_t>(std::max(capacity, 1)), most);
  s.review = reviewAllowed;
  // EndPos and Length subtract 2 and 1 from the size, so both closing characters must be there
  // before any step runs.
  text += kEndMark;
  text += ' ';
  SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
  s.Relayout();
  for (;;) {
    s.ShowPage();
    const EditKey k = ReadEditKey(ctx, area, s.accepted, s.insert);
    // Escape is caught here because its row has no step; this is the only way out of the loop.
    if (k.kind == EditKey::Kind::Command && k.key == key::kEsc) break;
    s.Handle(k);
  }
  // The two closing characters give way to one paragraph mark, so an empty text comes back as that
  // mark alone.
  text.resize(text.size() - 2);
  text += kParagraphMark;
  SetCursor(ctx, false, false);
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
