#pragma once
// ombilesson: packs a UTF-8 text into a lesson file, unpacks one, checks one.
#include <iosfwd>
#include <string>
#include <vector>

#include "shared/tool/ToolExitCodes.h"

namespace ombi {

// The ombilesson command line: args exclude the program name.
int RunLessonTool(const std::vector<std::string>& args);
int RunLessonTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ombi
