/*
 * Keeps a copy of the picture in rows 3 to 22 and can show it again until a key is pressed. The
 * review first copies what it covers and puts that back at the end; without an earlier save it
 * does nothing.
 */
#include "shared/screen/ScreenSave.h"

#include "shared/platform/Platform.h"
#include "shared/screen/ScreenState.h"
#include "shared/screen/WaitEvent.h"

namespace ombi {
namespace {

constexpr int kFirstRow = 3, kLastRow = 22;

void CopyFromScreen(ScreenUse use, std::vector<Cell>& buf) {
  buf.clear();
  for (int r = kFirstRow; r <= kLastRow; ++r)
    for (int c = 1; c <= kScreenCols; ++c) buf.push_back(use.Scr().GetCell(c, r));
}

void CopyToScreen(ScreenUse use, const std::vector<Cell>& buf) {
  size_t i = 0;
  // Same order as CopyFromScreen, whose full picture buf must hold.
  for (int r = kFirstRow; r <= kLastRow; ++r)
    for (int c = 1; c <= kScreenCols; ++c) use.Scr().PutCell(c, r, buf[i++]);
}

}  // namespace

void SaveTextScreen(ScreenUse use) {
  ScreenSaveState& s = use.screen.save;
  if (!s.saved) {
    s.savedPicture.reserve((kLastRow - kFirstRow + 1) * kScreenCols);
    s.coveredPicture.reserve((kLastRow - kFirstRow + 1) * kScreenCols);
    s.saved = true;
  }
  s.monochrome = use.platform.Monochrome();
  CopyFromScreen(use, s.savedPicture);
}

void ReviewTextScreen(ScreenUse use) {
  ScreenSaveState& s = use.screen.save;
  if (!s.saved) return;
  CopyFromScreen(use, s.coveredPicture);
  CopyToScreen(use, s.savedPicture);
  WaitEvent(use, {.clicks = false});
  // The key that ended the review is already read; this drops others waiting on the platform.
  DropWaitingKeys(use);
  CopyToScreen(use, s.coveredPicture);
}

}  // namespace ombi
