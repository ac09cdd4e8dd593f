/*
 * Edits an integer as two-column text, reopening the answer field until that text parses or Esc
 * ends the input.
 */
#include "shared/answer/TakeNumber.h"

#include <string>
#include <string_view>

#include "shared/Context.h"
#include "shared/answer/NumberText.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/answer/WriteAt.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kWidth = 2;
constexpr std::string_view kEmpty = "  ";  // the number 0

}  // namespace

AnswerResult TakeNumber(Context& ctx, int& number, const NumberField& field,
                        uint16_t& helpCounter) {
  const int col = field.col, row = field.row;
  // A fixed field needs text of its full length, so 5 starts as " 5" and 0 as two blanks.
  std::string text = number == 0 ? std::string(kEmpty) : RightAligned(number, kWidth);
  AnswerResult last;
  for (;;) {
    last = TakeAnswer(ctx,
                      {.col = col,
                       .row = row,
                       .maxLength = kWidth,
                       .fieldRole = field.role,
                       .exitRole = kRoleHighlight,
                       .fixed = true,
                       .helpKind = HelpKind::kNumber,
                       .expectedNumber = field.expected,
                       .expected = text},
                      text, helpCounter);
    // Esc returns before the parse, so number keeps its old value.
    if (last.escaped) return last;
    int n = 0;
    if (ReadFieldNumber(text, n)) {
      number = n;
      break;
    }
    ctx.platform.Bell();
  }
  // An entry of "7 " is redrawn as " 7"; two blanks stay blank instead of turning into " 0".
  if (text != kEmpty) WriteAt(ctx, col, row, RightAligned(number, kWidth), kRoleHighlight);
  ctx.Scr().GotoXY(col, row);
  return last;
}

}  // namespace ombi
