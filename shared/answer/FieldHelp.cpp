// F1 in the answer field: the help of the field's kind, and the kinds that
// work on the field itself (letter at the cursor, number, whole answer).
#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/answer/HelpKinds.h"
#include "shared/answer/NumberText.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kShowAnswerMs = 1000;

// Kinds 4 and 14: the expected letter at the cursor, drawn in the help's role.
void RevealAtCursor(AnswerField& f) {
  if (f.pos <= f.maxLength && f.pos <= static_cast<int>(f.expected.size())) {
    const char letter = f.expected[f.pos - 1];
    if (f.Length() < f.pos || f.At(f.pos) != letter) ++f.help;
    PutRun(f.ctx, f.curCol, f.curRow, std::string(1, letter));
    if (f.pos == f.Length() + 1)
      f.answer += letter;
    else
      f.answer[f.pos - 1] = letter;
    ++f.pos;
    f.Redraw();
  }
  if (f.helpKind == HelpKind::kLetterAndEnd) f.result.confirmed = true;
}

// Kind 5: the expected number replaces the answer.
void PutExpectedNumber(AnswerField& f) {
  int typed = 0;
  if (!ReadFieldNumber(f.answer, typed) || typed != f.expectedNumber) ++f.help;
  f.answer = RightAligned(f.expectedNumber, f.maxLength);
}

// Kind 6: the expected answer over the field for a second.
void ShowExpectedAnswer(AnswerField& f) {
  ++f.help;
  PutRun(f.ctx, f.col, f.row, std::string(f.maxLength, f.fill));
  PutRun(f.ctx, f.col, f.row, f.expected + " ");
  f.ctx.platform.Delay(kShowAnswerMs);
}

}  // namespace

void AnswerField::RunHelp() {
  result.helpUsed = true;
  SetColourRole(ctx, kRoleBright);
  SetCursor(ctx, false, false);
  switch (helpKind) {
    case HelpKind::kPart:
    case HelpKind::kPartRun:
    case HelpKind::kPartReview:
      ShowPartHelp(ctx, col, row, *blockCopy, help);
      break;
    case HelpKind::kRevealLetter:
      RevealLetterHelp(ctx, blockNumber, help);
      break;
    case HelpKind::kPairs:
      ShowPairsHelp(ctx, col, row, pairs, help);
      break;
    case HelpKind::kLetterAtCursor:
    case HelpKind::kLetterAndEnd:
      RevealAtCursor(*this);
      break;
    case HelpKind::kNumber:
      PutExpectedNumber(*this);
      break;
    case HelpKind::kShowAnswer:
      ShowExpectedAnswer(*this);
      break;
    case HelpKind::kPlaceLetter:
      PlaceLetterHelp(ctx, blockNumber, help);
      break;
    default:  // no help, and the dictation's cover
      break;
  }
  SetColourRole(ctx, fieldRole);
  if (helpKind != HelpKind::kLetterAtCursor) {
    // Keys typed during the help are dropped; the field ends as if confirmed.
    DropWaitingKeys(ctx);
    burst.clear();
    pendingEnter = true;
  } else {
    ctx.Scr().GotoXY(curCol, curRow);
  }
  ShowTextCursor();
}

}  // namespace ombi
