#pragma once
// The program context of the viewer: the shared context and the student's
// file in memory, read in viewer mode, where no file is ever written.
#include "shared/Context.h"
#include "shared/classroom/StudentState.h"

namespace ombi {

struct ViewerContext : Context {
  using Context::Context;
  StudentState student;
};

}  // namespace ombi
