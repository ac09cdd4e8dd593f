#include "viewer/ViewerNotes.h"

#include "shared/screen/Windows.h"
#include "student/StudentContext.h"

namespace ombi {

void ShowNote(StudentContext& ctx, std::string_view text) {
  ShowMessage(ctx, text);
  ctx.platform.Delay(1000);
}

void Beep(StudentContext& ctx) { Write(ctx, "\a"); }

}  // namespace ombi
