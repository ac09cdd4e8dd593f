#include "student/StudentProgram.h"

namespace ombi {

int RunStudentProgram(Platform& platform) {
  (void)platform;
  return 0;
}

}  // namespace ombi
