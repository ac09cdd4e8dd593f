#pragma once
// Save of the text screen's rows 3 to 22 and their review (F2).
#include "shared/screen/ScreenUse.h"

namespace ombi {

void SaveTextScreen(ScreenUse use);
void ReviewTextScreen(ScreenUse use);

}  // namespace ombi
