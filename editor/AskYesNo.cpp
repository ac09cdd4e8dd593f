/*
 * Puts a question and blocks until an O or N key answers it.
 */
#include "editor/AskYesNo.h"

#include <string>

#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {

bool AskYesNo(Context& ctx, std::string_view question) {
  ShowMessage(ctx, std::string(question) + " (O/N) ? ");
  // Keys typed before the question appeared must not answer it.
  DropWaitingKeys(ctx);
  for (;;) {
    const InputEvent e = WaitEvent(ctx, {.clicks = false});
    if (e.key == 'O' || e.key == 'o') return true;
    if (e.key == 'N' || e.key == 'n') return false;
  }
}

}  // namespace ombi
