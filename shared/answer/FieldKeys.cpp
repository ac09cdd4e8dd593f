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
  // Y letters pass as vowels and as consonants, so both filters accept them.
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

// Each test can only narrow taken; the answer, pos and covered stay untouched until all have
// passed. c is unsigned, so accented letters above 127 pass the test against 33.
void AnswerField::TakeCharacter(uint8_t c) {
  const int len = Length();
  // Inserting needs a free cell, overwriting does not: with maxLength 5 and five characters
  // present, an insertion is refused but position 3 can still be overwritten.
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
  // Counted before Redraw, so that UpdateCover blanks one more cell at once instead of pausing on
  // it.
  ++covered;
  Redraw();
}

void AnswerField::Backspace() {
  if (pos == 1) return;
  if (mode == FieldMode::kBlanks && At(pos - 1) != ' ') return;  // only blanks can be taken out
  // Positions count from 1: in "abcd" with pos 3, index 1 is erased, which leaves "acd" and pos 2.
  answer.erase(pos - 2, 1);
  if (fixed) answer += fill;  // a fixed field keeps its length
  --pos;
  Redraw();
}

// A case that breaks ends at the bell; one that returns was carried out or is ignored silently,
// such as Right at the end of the text.
void AnswerField::Command(int key) {
  switch (key) {
    case key::kF1:
      RunHelp();
      return;
    case key::kF2:
      if (helpKind != HelpKind::kPartReview) break;
      // The cursor mark goes in first, while pos still fits the text; the review mark in front
      // then shifts everything by one. "abcd" with pos 3 becomes review mark, "ab", cursor mark,
      // "cd".
      answer.insert(answer.begin() + (pos - 1), kCursorMark);
      answer.insert(answer.begin(), kReviewMark);
      done = true;
      return;
    case key::kHome:
      PlaceCursor(col, row);
      Redraw();
      return;
    case key::kEnd:
      // The target may lie below the text; PlaceCursor then falls back to the last line that has
      // any.
      PlaceCursor(kLineWidth, row + LastFieldLine());
      Redraw();
      return;
    case key::kUp:
      PlaceCursor(curCol, curRow - 1);
      Redraw();
      return;
    case key::kDown:
      PlaceCursor(curCol, curRow + 1);
      Redraw();
      return;
    case key::kLeft:
      // Set by every press of Left, even one that only moves the cursor; the field ends only at
      // position 1 of a fixed field.
      result.leftField = true;
      if (pos > 1) {
        --pos;
        Redraw();
      } else if (fixed) {
        done = true;
      }
      return;
    case key::kRight:
      if (pos <= Length()) {
        ++pos;
        Redraw();
      }
      return;
    case key::kIns:
      // Overwriting in this mode would let a blank replace a letter of the text.
      if (mode == FieldMode::kBlanks) return;
      insert = !insert;
      ShowTextCursor();
      return;
    case key::kDel:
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
