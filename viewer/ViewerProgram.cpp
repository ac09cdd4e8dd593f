#include "viewer/ViewerProgram.h"

namespace ombi {

int RunViewerProgram(Platform& platform) {
  (void)platform;
  return 0;
}

}  // namespace ombi
