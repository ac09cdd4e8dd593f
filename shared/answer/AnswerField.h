#pragma once
// The state of one call of TakeAnswer and the steps it is made of, shared by
// the files that hold them (layout, keys, mouse, cover, help).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/answer/TakeAnswer.h"
#include "shared/screen/WaitEvent.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

constexpr int kLineWidth = 78;  // every field line ends at column 78

// One screen line of the field's text: answer positions start..end (end is
// start - 1 for an empty line), starting at screen column x of row y.
struct FieldLine {
  int start, end, x, y;
};

// Writes text from (x, y) of the current window cell by cell in the current
// attribute, going on at column 1 of the next row past the window's right
// edge; nothing scrolls, and what falls below the window is dropped.
void PutRun(Context& ctx, int x, int y, std::string_view text);

// The description passed in, with maxLength made a count of cells and fixed
// also set for the helps that need a fixed field.
struct AnswerField : FieldSpec {
  AnswerField(Context& c, const FieldSpec& spec, std::string& a, uint16_t& counter)
      : FieldSpec(spec), ctx(c), answer(a), help(counter) {}

  Context& ctx;
  std::string& answer;
  uint16_t& help;
  AnswerResult result;                   // what the caller is told
  std::unique_ptr<TextBlock> blockCopy;  // helps 1, 11 and 15 only
  bool insert = true;
  int pos = 1;                 // cursor position in the answer, from 1
  int curCol = 1, curRow = 1;  // its screen place
  int covered = 0;
  bool done = false;
  bool pendingEnter = false;  // a help has just run: the next event is Enter
  bool fromMouse = false;     // the current event is a click
  // The keys that arrived together with the key that ended the last wait (a
  // paste, a burst from a remote terminal): typed while the field waited, so
  // they are taken in turn, unlike keys typed while it was busy.
  std::deque<int> burst;  // key codes

  int Length() const { return static_cast<int>(answer.size()); }
  char At(int p) const { return answer[p - 1]; }
  int LastFieldLine() const { return maxLength / kLineWidth; }

  // Layout.
  int LineEnd(int p, int x) const;
  std::vector<FieldLine> Lines() const;
  void ScreenPlace(int p, int& x, int& y) const;
  void Redraw();
  void PlaceCursor(int targetCol, int targetRow);
  void ShowTextCursor();

  // Keys and clicks.
  void TakeCharacter(uint8_t c);
  void Backspace();
  void Command(int key);
  void ReadClick(const InputEvent& click);
  void SplitOrJoinAtCursor();

  // Help and cover.
  void RunHelp();
  void UpdateCover();
};

}  // namespace ombi
