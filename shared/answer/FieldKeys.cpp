// The editing keys of the answer field: typed characters, Backspace and the
// extended keys.
#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/platform/KeyCodes.h"
#include "shared/text/CharClasses.h"

namespace ombi {
namespace {

// The mode character's filter (the blank mode takes everything).
bool PassesMode(FieldMode mode, char c) {
  const bool y = YLetters.Has(c), blank = c == ' ';
  switch (mode) {
    case FieldMode::kAny:
      return true;
    case FieldMode::kLetters:
      return Consonants.Has(c) || Vowels.Has(c) || blank || y;
    case FieldMode::kVowels:
      return Vowels.Has(c) || blank || y;
    case FieldMode::kConsonants:
      return Consonants.Has(c) || blank || y;
    case FieldMode::kBlanks:
      return blank;
  }
  return false;  // a mode character of no known filter takes nothing
}

}  // namespace

void AnswerField::TakeCharacter(uint8_t c) {
  const int len = Length();
  bool taken = insert ? len < maxLength : len <= maxLength;
  if (c == ' ')
    taken = taken && (!fixed || blankInFixed || helpKind == HelpKind::kPairs ||
                      helpKind == HelpKind::kShowAnswer);
  else
    taken = taken && c >= 33;
  taken = taken && PassesMode(mode, static_cast<char>(c));
  // Overwriting just past the end of a full field would store nothing.
  if (taken && !insert && pos > len && len >= maxLength) taken = false;
  if (!taken) {
    ctx.platform.Bell();
    return;
  }
  if (insert)
    answer.insert(answer.begin() + (pos - 1), static_cast<char>(c));
  else if (pos > len)
    answer += static_cast<char>(c);
  else
    answer[pos - 1] = static_cast<char>(c);
  ++pos;
  ++covered;
  Redraw();
}

void AnswerField::Backspace() {
  if (pos == 1) return;
  if (mode == FieldMode::kBlanks && At(pos - 1) != ' ') return;  // only blanks can be taken out
  answer.erase(pos - 2, 1);
  if (fixed) answer += fill;  // a fixed field keeps its length
  --pos;
  Redraw();
}

void AnswerField::Command(uint8_t scan) {
  switch (scan) {
    case scan::kF1:
      RunHelp();
      return;
    case scan::kF2:
      if (helpKind != HelpKind::kPartReview) break;
      answer.insert(answer.begin() + (pos - 1), kCursorMark);
      answer.insert(answer.begin(), kReviewMark);
      done = true;
      return;
    case scan::kHome:
      PlaceCursor(col, row);
      Redraw();
      return;
    case scan::kEnd:
      PlaceCursor(kLineWidth, row + LastFieldLine());
      Redraw();
      return;
    case scan::kUp:
      PlaceCursor(curCol, curRow - 1);
      Redraw();
      return;
    case scan::kDown:
      PlaceCursor(curCol, curRow + 1);
      Redraw();
      return;
    case scan::kLeft:
      result.leftField = true;
      if (pos > 1) {
        --pos;
        Redraw();
      } else if (fixed) {
        done = true;
      }
      return;
    case scan::kRight:
      if (pos <= Length()) {
        ++pos;
        Redraw();
      }
      return;
    case scan::kIns:
      if (mode == FieldMode::kBlanks) return;
      insert = !insert;
      ShowTextCursor();
      return;
    case scan::kDel:
      if (pos > Length() || mode == FieldMode::kLetters) return;
      if (mode == FieldMode::kBlanks && At(pos) != ' ') return;
      answer.erase(pos - 1, 1);
      if (fixed) answer += fill;
      Redraw();
      return;
    default:
      break;
  }
  ctx.platform.Bell();
}

}  // namespace ombi
