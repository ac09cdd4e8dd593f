#include "editor/EditorProgram.h"

namespace ombi {

int RunEditorProgram(Platform& platform) {
  (void)platform;
  return 0;
}

}  // namespace ombi
