#pragma once
#include "shared/platform/Platform.h"

namespace ombi {

// The exit code of a session whose results (or best score) could not be
// written.
constexpr int kExitResultsNotSaved = 3;

// The whole program on a platform; gives the exit code: 0, or
// kExitResultsNotSaved.
int RunStudentProgram(Platform& platform);

}  // namespace ombi
