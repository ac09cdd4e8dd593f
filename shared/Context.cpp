/*
 * Builds a ScreenUse from the four parts of a Context it needs.
 */
#include "shared/Context.h"

#include "shared/screen/ScreenUse.h"

namespace ombi {

ScreenUse::ScreenUse(Context& ctx)
    : ScreenUse(ctx.platform, ctx.screen, ctx.settings.colours, ctx.settings.keyboardOnly) {}

}  // namespace ombi
