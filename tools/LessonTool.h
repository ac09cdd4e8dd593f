#pragma once
#include <string>
#include <vector>

namespace ombi {

// The ombilesson command line: args exclude the program name.
int RunLessonTool(const std::vector<std::string>& args);

}  // namespace ombi
