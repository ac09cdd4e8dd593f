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
  // The cover runs to the end of the model (the expected answer), not only of
  // what is typed, or a lead would hide nothing while the student types at the end.
  const int modelLength = std::max(Length(), static_cast<int>(expected.size()));
  const int e = std::min(pos + std::max(coverLead, 0), modelLength + 1);
  // Positions past the typed text go on cell by cell after its end.
  const int placed = std::min(e, Length() + 1);
  int x = 1, y = 1;
  ScreenPlace(placed, x, y);
  const int n = std::max(0, (y - row) * kLineWidth + x - col + (e - placed));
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
