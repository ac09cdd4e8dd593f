#pragma once
#include "shared/platform/Platform.h"

namespace ombi {

// The whole program on a platform; gives the exit code.
int RunStudentProgram(Platform& platform);

}  // namespace ombi
