#pragma once
// The program context of the student program: the shared context and the
// student's file in memory, with the open lesson's record.
#include <memory>

#include "shared/Context.h"
#include "shared/classroom/StudentState.h"
#include "shared/lesson/FileLock.h"

namespace ombi {

struct StudentContext : Context {
  using Context::Context;
  StudentState student;  // the student, the results file, the open lesson
  // Held while the pupil works under the student's name, so that a second
  // session under that name cannot overwrite the first one's results.
  std::unique_ptr<TryLockedFile> studentLock;
};

}  // namespace ombi
