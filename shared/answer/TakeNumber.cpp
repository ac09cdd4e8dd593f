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

AnswerResult TakeNumber(Context& ctx, int& number, int col, int row, ColourRole role, int expected,
                        uint16_t& helpCounter) {
  std::string text = number == 0 ? std::string(kEmpty) : RightAligned(number, kWidth);
  AnswerResult last;
  for (;;) {
    last = TakeAnswer(ctx,
                      {.col = col,
                       .row = row,
                       .maxLength = kWidth,
                       .fieldRole = role,
                       .exitRole = kRoleHighlight,
                       .fixed = true,
                       .helpKind = HelpKind::kNumber,
                       .expectedNumber = expected,
                       .expected = text},
                      text, helpCounter);
    if (last.escaped) return last;
    int n = 0;
    if (ReadFieldNumber(text, n)) {
      number = n;
      break;
    }
    ctx.platform.Bell();
  }
  if (text != kEmpty) WriteAt(ctx, col, row, RightAligned(number, kWidth), kRoleHighlight);
  ctx.Scr().GotoXY(col, row);
  return last;
}

}  // namespace ombi
