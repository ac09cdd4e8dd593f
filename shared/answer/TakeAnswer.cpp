// The answer field: its start, the wait for each event, and its end.
#include "shared/answer/TakeAnswer.h"

#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kMaxLengthToNextLine = 255;  // the field ends at column 78 of the next line

// Letters on Alt keys, by scan code (key position): Alt with E, U, I, O, A,
// S, J, N, M, and the number-row keys 5 and minus.
char AltLetter(uint8_t scan) {
  switch (scan) {
    case 18:
      return static_cast<char>(130);  // é
    case 22:
      return static_cast<char>(163);  // ú
    case 23:
      return static_cast<char>(161);  // í
    case 24:
      return static_cast<char>(162);  // ó
    case 30:
      return static_cast<char>(160);  // á
    case 31:
      return static_cast<char>(225);  // ß
    case 36:
      return static_cast<char>(168);  // ¿
    case 49:
      return static_cast<char>(164);  // ñ
    case 50:
      return static_cast<char>(173);  // ¡
    case 124:
      return static_cast<char>(174);  // «
    case 130:
      return static_cast<char>(175);  // »
    default:
      return 0;
  }
}

// Waits for the next event. True for a key (in key), false for a click,
// which has then been read and acted on.
bool NextEvent(AnswerField& f, uint8_t& key) {
  Context& ctx = f.ctx;
  if (f.pendingEnter) {
    f.pendingEnter = false;
    f.fromMouse = false;
    key = 13;
    return true;
  }
  ctx.answer.clickButtons = 0;
  if (!f.burst.empty()) {
    f.fromMouse = false;
    key = f.ReadKeyByte();
    return true;
  }
  DropWaitingKeys(ctx);  // typed while the field was busy
  MouseShow(ctx);
  const bool mouse = MouseInUse(ctx);
  UpdateClock(ctx, false, kClockKeep);
  while (!ctx.platform.KeyWaiting() && !(mouse && MouseButtons(ctx) != 0)) WaitTick(ctx);
  MouseHide(ctx);
  if (ctx.platform.KeyWaiting()) {
    f.fromMouse = false;
    key = ctx.platform.ReadKey();
    while (ctx.platform.KeyWaiting()) f.burst.push_back(ctx.platform.ReadKey());
    return true;
  }
  f.fromMouse = true;
  f.ReadClick();
  return false;
}

}  // namespace

uint8_t AnswerField::ReadKeyByte() {
  if (burst.empty()) return ctx.platform.ReadKey();
  const uint8_t b = burst.front();
  burst.pop_front();
  return b;
}

const TextBlock& NoBlock() {
  static const TextBlock kEmpty{};
  return kEmpty;
}

void TakeAnswer(Context& ctx, char fill, char mode, std::string& answer, int row, int col,
                int fieldRole, int exitRole, int maxLength, int helpKind, int helpParam,
                const TextBlock& block, std::string_view expected, uint16_t& helpCounter,
                bool insertAtStart) {
  AnswerField f(ctx, answer, helpCounter);
  f.fill = fill;
  f.mode = mode;
  f.row = row;
  f.col = col;
  f.fieldRole = fieldRole;
  f.exitRole = exitRole;
  f.helpKind = helpKind;
  f.helpParam = helpParam;
  f.expected = std::string(expected);
  if (helpKind == help::kPart || helpKind == help::kPartRun || helpKind == help::kPartReview)
    f.blockCopy = std::make_unique<TextBlock>(block);
  if (helpKind == help::kCover) {
    f.coverLead = helpParam;
    f.covered = 0;
  }
  f.insert = insertAtStart;
  f.fixed = !insertAtStart || helpKind == help::kPairs || helpKind == help::kShowAnswer;
  f.maxLength = maxLength == kMaxLengthToNextLine ? 156 - col : maxLength;

  SetColourRole(ctx, fieldRole);
  PutRun(ctx, col, row, std::string(f.maxLength, fill));
  const auto mark = answer.find(kCursorMark);
  if (mark != std::string::npos) {
    f.pos = static_cast<int>(mark) + 1;
    answer.erase(mark, 1);
  }
  f.Redraw();
  AnswerState& a = ctx.answer;
  a.helpUsed = a.escaped = a.leftField = a.confirmed = false;
  a.clickButtons = 0;
  f.ShowTextCursor();
  WaitMouseReleased(ctx);  // the click that chose the field is not taken again

  while (!f.done && (!f.fixed || f.pos <= f.maxLength)) {
    uint8_t key = 0;
    const bool isKey = NextEvent(f, key);
    a.leftField = false;
    if (!isKey) {
      if (!f.done && mode == 'Z') f.SplitOrJoinAtCursor();
      continue;
    }
    if (key == 0) {
      const uint8_t scan = f.ReadKeyByte();
      key = static_cast<uint8_t>(AltLetter(scan));
      if (key == 0) {
        f.Command(scan);
        continue;
      }
    }
    switch (key) {
      case 27:
        f.done = true;
        a.escaped = true;
        break;
      case 13:
        f.done = true;
        if (helpKind != help::kLetterAndEnd) a.confirmed = true;
        break;
      case 8:
        f.Backspace();
        break;
      default:
        f.TakeCharacter(key);
    }
  }

  SetCursor(ctx, false, false);
  SetColourRole(ctx, exitRole);
  if (answer.empty() || answer[0] != kReviewMark) f.Redraw();
  if (exitRole != kRoleInverse) SetColourRole(ctx, kRoleNormal);
  if (f.curRow != row) ctx.Scr().GotoXY(kLineWidth, f.curRow);
  f.blockCopy.reset();
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
