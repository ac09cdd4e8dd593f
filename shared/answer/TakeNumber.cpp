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

void TakeNumber(Context& ctx, int& number, int row, int col, int role, int expected,
                uint16_t& helpCounter) {
  std::string text = number == 0 ? std::string(kEmpty) : RightAligned(number, kWidth);
  for (;;) {
    const std::string shown = text;
    TakeAnswer(ctx, ' ', ' ', text, row, col, role, kRoleHighlight, kWidth, help::kNumber, expected,
               NoBlock(), shown, helpCounter, false);
    if (ctx.answer.escaped) return;
    int n = 0;
    if (ReadFieldNumber(text, n)) {
      number = n;
      break;
    }
    ctx.platform.Bell();
  }
  if (text != kEmpty) WriteAt(ctx, RightAligned(number, kWidth), row, col, kRoleHighlight);
  ctx.Scr().GotoXY(col, row);
}

}  // namespace ombi
