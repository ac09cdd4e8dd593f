#pragma once
// The program context of the student program: the shared context and the
// student's file in memory, with the open lesson's record.
#include "shared/Context.h"
#include "shared/classroom/StudentState.h"

namespace ombi {

struct StudentContext : Context {
  using Context::Context;
  StudentState student;  // the student, the results file, the open lesson
};

}  // namespace ombi
