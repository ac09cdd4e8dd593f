#include "viewer/ViewerNotes.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {

void ShowNote(Context& ctx, std::string_view text) {
  ShowMessage(ctx, text);
  ctx.platform.Delay(1000);
}

void Beep(Context& ctx) { Write(ctx, "\a"); }

}  // namespace ombi
