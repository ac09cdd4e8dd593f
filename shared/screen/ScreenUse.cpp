/*
 * Asks the platform for the text screen at each call.
 */
#include "shared/screen/ScreenUse.h"

#include "shared/platform/Platform.h"

namespace ombi {

TextScreen& ScreenUse::Scr() const { return platform.Screen(); }

}  // namespace ombi
