// The answer field: its start, the wait for each event, and its end.
#include "shared/answer/TakeAnswer.h"

#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// Waits for the next event. True for a key (in key), false for a click,
// which has then been read and acted on.
bool NextEvent(AnswerField& f, int& key) {
  Context& ctx = f.ctx;
  if (f.pendingEnter) {
    f.pendingEnter = false;
    f.fromMouse = false;
    key = key::kEnter;
    return true;
  }
  f.result.clickButtons = 0;
  if (!f.burst.empty()) {
    f.fromMouse = false;
    key = f.burst.front();
    f.burst.pop_front();
    return true;
  }
  DropWaitingKeys(ctx);  // typed while the field was busy
  const InputEvent e = WaitEvent(ctx);
  if (e.IsKey()) {
    f.fromMouse = false;
    key = e.key;
    for (int k = TakeWaitingKey(ctx); k != kNoKey; k = TakeWaitingKey(ctx)) f.burst.push_back(k);
    return true;
  }
  f.fromMouse = true;
  f.ReadClick(e);
  return false;
}

// Sets the field up and draws it with the answer passed in, the cursor at
// its mark (which is taken out).
void OpenField(AnswerField& f) {
  Context& ctx = f.ctx;
  const HelpKind kind = f.helpKind;
  if (kind == HelpKind::kPart || kind == HelpKind::kPartRun || kind == HelpKind::kPartReview)
    f.blockCopy = std::make_unique<TextBlock>(f.block ? *f.block : TextBlock{});
  f.covered = 0;
  f.insert = !f.fixed;
  f.fixed = f.fixed || kind == HelpKind::kPairs || kind == HelpKind::kShowAnswer;
  if (f.maxLength == kToNextLineEnd) f.maxLength = 156 - f.col;

  SetColourRole(ctx, f.fieldRole);
  PutRun(ctx, f.col, f.row, std::string(f.maxLength, f.fill));
  const auto mark = f.answer.find(kCursorMark);
  if (mark != std::string::npos) {
    f.pos = static_cast<int>(mark) + 1;
    f.answer.erase(mark, 1);
  }
  f.Redraw();
  f.ShowTextCursor();
  WaitMouseReleased(ctx);  // the click that chose the field is not taken again
}

// The final answer redrawn in the exit role, unless F2 handed it back.
void CloseField(AnswerField& f) {
  Context& ctx = f.ctx;
  SetCursor(ctx, false, false);
  SetColourRole(ctx, f.exitRole);
  if (f.answer.empty() || f.answer[0] != kReviewMark) f.Redraw();
  if (f.exitRole != kRoleInverse) SetColourRole(ctx, kRoleNormal);
  if (f.curRow != f.row) ctx.Scr().GotoXY(kLineWidth, f.curRow);
  f.blockCopy.reset();
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace

AnswerResult TakeAnswer(Context& ctx, const FieldSpec& field, std::string& answer) {
  uint16_t unused = 0;
  return TakeAnswer(ctx, field, answer, unused);
}

bool ReviewAsked(std::string& answer) {
  if (answer.empty() || answer[0] != kReviewMark) return false;
  answer.erase(0, 1);
  return true;
}

AnswerResult TakeAnswer(Context& ctx, const FieldSpec& field, std::string& answer,
                        uint16_t& helpCounter) {
  AnswerField f(ctx, field, answer, helpCounter);
  const HelpKind kind = field.helpKind;
  OpenField(f);
  AnswerResult& a = f.result;
  while (!f.done && (!f.fixed || f.pos <= f.maxLength)) {
    int key = 0;
    const bool isKey = NextEvent(f, key);
    a.leftField = false;
    if (!isKey) {
      if (!f.done && f.mode == FieldMode::kBlanks) f.SplitOrJoinAtCursor();
      continue;
    }
    if (IsExtended(key)) {
      const uint8_t letter = static_cast<uint8_t>(AltLetter(ScanCodeOf(key)));
      if (letter == 0) {
        f.Command(key);
        continue;
      }
      key = letter;
    }
    switch (key) {
      case key::kEsc:
        f.done = true;
        a.escaped = true;
        break;
      case key::kEnter:
        f.done = true;
        if (kind != HelpKind::kLetterAndEnd) a.confirmed = true;
        break;
      case key::kBackspace:
        f.Backspace();
        break;
      default:
        f.TakeCharacter(static_cast<uint8_t>(key));
    }
  }

  CloseField(f);
  return f.result;
}

}  // namespace ombi
