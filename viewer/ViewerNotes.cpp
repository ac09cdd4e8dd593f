/*
 * Sounds the bell by writing its control character like ordinary text.
 */
#include "viewer/ViewerNotes.h"

#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"

namespace ombi {

void Beep(ViewerContext& ctx) { Write(ctx, "\a"); }

}  // namespace ombi
