/*
 * Keeps a copy of the screen's middle rows and shows it again on request. SaveTextScreen must have
 * run before ReviewTextScreen does anything; the review swaps the saved picture in, waits for a
 * key and puts the covered cells back.
 */
#include "shared/screen/ScreenSave.h"

#include "shared/Context.h"
#include "shared/screen/WaitEvent.h"

namespace ombi {
namespace {

constexpr int kFirstRow = 3, kLastRow = 22;

void CopyFromScreen(Context& ctx, std::vector<Cell>& buf) {
  buf.clear();
  for (int r = kFirstRow; r <= kLastRow; ++r)
    for (int c = 1; c <= kScreenCols; ++c) buf.push_back(ctx.Scr().GetCell(c, r));
}

void CopyToScreen(Context& ctx, const std::vector<Cell>& buf) {
  size_t i = 0;
  for (int r = kFirstRow; r <= kLastRow; ++r)
    for (int c = 1; c <= kScreenCols; ++c) ctx.Scr().PutCell(c, r, buf[i++]);
}

}  // namespace

void SaveTextScreen(Context& ctx) {
  ScreenSaveState& s = ctx.screen.save;
  if (!s.saved) {
    s.savedPicture.reserve((kLastRow - kFirstRow + 1) * kScreenCols);
    s.coveredPicture.reserve((kLastRow - kFirstRow + 1) * kScreenCols);
    s.saved = true;
  }
  s.monochrome = ctx.platform.Monochrome();
  CopyFromScreen(ctx, s.savedPicture);
}

void ReviewTextScreen(Context& ctx) {
  ScreenSaveState& s = ctx.screen.save;
  if (!s.saved) return;
  CopyFromScreen(ctx, s.coveredPicture);
  CopyToScreen(ctx, s.savedPicture);
  // The header clock runs on in row 1, outside the copied rows, so restoring them never brings
  // back an old time.
  WaitEvent(ctx, {.clicks = false});
  DropWaitingKeys(ctx);
  CopyToScreen(ctx, s.coveredPicture);
}

}  // namespace ombi
