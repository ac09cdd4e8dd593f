#pragma once
// ombiresults: a classroom's results as CSV for a spreadsheet, and the
// lesson totals. A reader only: it never writes into the classroom.
#include <iosfwd>
#include <string>
#include <vector>

#include "shared/tool/ToolExitCodes.h"

namespace ombi {

// The ombiresults command line: args exclude the program name.
int RunResultsTool(const std::vector<std::string>& args);
int RunResultsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ombi
