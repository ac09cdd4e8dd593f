#include "tools/LessonTool.h"

namespace ombi {

int RunLessonTool(const std::vector<std::string>& args) { return args.empty() ? 2 : 0; }

}  // namespace ombi
