#pragma once
// The program context of the student program and the viewer: the shared
// context and the student module's own program-wide state.
#include "shared/Context.h"
#include "shared/classroom/StudentState.h"

namespace ombi {

struct StudentContext : Context {
  using Context::Context;
  StudentState student;  // the student, the results file, the open lesson
};

}  // namespace ombi
