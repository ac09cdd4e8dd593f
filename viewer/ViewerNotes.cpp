#include "viewer/ViewerNotes.h"

#include "shared/classroom/StudentContext.h"
#include "shared/screen/Windows.h"

namespace ombi {

void Beep(StudentContext& ctx) { Write(ctx, "\a"); }

}  // namespace ombi
