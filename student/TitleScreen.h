#pragma once

#include "shared/screen/ScreenUse.h"

namespace ombi {

// The student program's title, then the [ENTREE] pause.
void ShowTitleScreen(ScreenUse use);

}  // namespace ombi
