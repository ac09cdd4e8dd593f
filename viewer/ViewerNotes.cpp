/*
 * Sounds the bell through the same Write call as text.
 */
#include "viewer/ViewerNotes.h"

#include "shared/screen/Windows.h"
#include "student/StudentContext.h"

namespace ombi {

void Beep(StudentContext& ctx) { Write(ctx, "\a"); }

}  // namespace ombi
