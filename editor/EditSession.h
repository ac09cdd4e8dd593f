#pragma once
// The state of one EditText call and the steps it is made of, shared by the
// files that hold them (the page, the keys, the moves and the mouse).
#include <cstddef>
#include <string>
#include <vector>

#include "editor/EditKey.h"
#include "editor/TextEntry.h"

namespace ombi {

struct EditorContext;

struct EditSession {
  EditSession(EditorContext& c, const EditArea& a, std::string& t, bool& m)
      : ctx(c), area(a), text(t), modified(m) {}

  EditorContext& ctx;
  EditArea area;
  std::string& text;  // ends with kEndMark and a blank while editing
  bool& modified;
  std::string accepted;
  std::size_t capacity = 0;
  bool review = false;
  bool insert = true;
  std::size_t cursor = 0;
  std::size_t selStart = 0, selEnd = 0;  // the selection runs from its start to before its end
  std::vector<std::size_t> starts;       // where each display line starts
  int top = 0;                           // the display line on the area's first row

  // The text and its lines.
  std::size_t EndPos() const { return text.size() - 2; }  // the place of kEndMark
  std::size_t Length() const { return text.size() - 1; }  // with kEndMark
  int LineCount() const { return static_cast<int>(starts.size()); }
  std::size_t LineEnd(int k) const;  // just after line k
  std::size_t LastPos(int k) const;  // the last place of line k the cursor may take
  int LineOf(std::size_t p) const;
  bool EndsPage(int k) const;  // line k ends with kPageMark
  int LastShown(int fromTop) const;
  void Relayout();
  void Changed();

  // The page.
  void ShowPage();

  // One key read by ReadEditKey.
  void Handle(const EditKey& k);

  // Changes.
  void Type(char c);
  void Backspace();
  void Delete();
  void NewParagraph();
  void Cut();
  void Paste();
  void ToggleInsert() { insert = !insert; }
  void Review();

  // Moves.
  void Left();
  void Right();
  void Up();
  void Down();
  void LineStart();
  void LineEndKey();
  void PageUp();
  void PageDown();
  void TextStart();
  void TextEnd();
  void WordLeft();
  void WordRight();
  void TabRight();
  void TabLeft();

  // The mouse.
  std::size_t PlaceAt(int dc, int dr) const;
  void Mouse(const AreaCell& cell);
};

// A command of the text entry: its key, with Shift or without, and its
// step; a command without a step is taken and does nothing (Shift-Enter), or
// is handled by the caller (Escape ends the edit).
struct EditCommand {
  int key;
  bool shifted;
  void (EditSession::*step)();
};

// The command of a key, nullptr when it has none. A key with a Shift entry
// tells Shift apart; any other key means the same with Shift.
const EditCommand* FindEditCommand(int key, bool shifted);

}  // namespace ombi
