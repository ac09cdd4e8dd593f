// The dictation field's cover: blanks in inverse written over the model
// text nine rows above the field, keeping pace with the typing.
#include <algorithm>

#include "shared/Context.h"
#include "shared/answer/AnswerField.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kCoverRowsAbove = 9;
constexpr int kCoverTimeMs = 2000;  // shared out over the cells covered at once
constexpr int kCoverPauseMaxMs = 80;
constexpr int kCoverPauseMouseMs = 5;

}  // namespace

void AnswerField::UpdateCover() {
  const int coverRow = row - kCoverRowsAbove;
  if (coverRow < 1) return;
  const int e = std::min(pos + coverLead, Length() + 1);
  int x = 1, y = 1;
  ScreenPlace(e, x, y);
  const int n = std::max(0, (y - row) * kLineWidth + x - col);
  covered = std::min(covered, n);
  SetColourRole(ctx, kRoleInverse);
  PutRun(ctx, col, coverRow, std::string(covered, ' '));
  if (covered < n) {
    const int pause = fromMouse ? kCoverPauseMouseMs : std::min(kCoverPauseMaxMs, kCoverTimeMs / n);
    for (int k = covered + 1; k <= n; ++k) {
      PutRun(ctx, col + k - 1, coverRow, " ");  // cell k from the field's column
      ctx.platform.Delay(pause);
    }
  }
  covered = n;
  SetColourRole(ctx, fieldRole);
}

}  // namespace ombi
