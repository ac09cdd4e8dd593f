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
  const bool ownCells = !coverCells.empty();
  const int coverRow = row - kCoverRowsAbove;
  if (!ownCells && coverRow < 1) return;
  // The cover runs to the end of the model (the expected answer), not only of
  // what is typed, or a lead would hide nothing while the student types at the end.
  const int modelLength = std::max(Length(), static_cast<int>(expected.size()));
  const int e = std::min(pos + std::max(coverLead, 0), modelLength + 1);
  int n = 0;  // cells covered: the model's characters before position e
  if (ownCells) {
    n = std::clamp(e - 1, 0, static_cast<int>(coverCells.size()));
  } else {
    // Positions past the typed text go on cell by cell after its end.
    const int placed = std::min(e, Length() + 1);
    int x = 1, y = 1;
    ScreenPlace(placed, x, y);
    n = std::max(0, (y - row) * kLineWidth + x - col + (e - placed));
  }
  const auto blank = [&](int k) {  // cell k of the model, from 1
    if (ownCells)
      PutRun(ctx, coverCells[k - 1].col, coverCells[k - 1].row, " ");
    else
      PutRun(ctx, col + k - 1, coverRow, " ");
  };
  covered = std::min(covered, n);
  SetColourRole(ctx, kRoleInverse);
  for (int k = 1; k <= covered; ++k) blank(k);
  if (covered < n) {
    const int pause = fromMouse ? kCoverPauseMouseMs : std::min(kCoverPauseMaxMs, kCoverTimeMs / n);
    for (int k = covered + 1; k <= n; ++k) {
      blank(k);
      ctx.platform.Delay(pause);
    }
  }
  covered = n;
  SetColourRole(ctx, fieldRole);
}

}  // namespace ombi
