#pragma once
// ombilesson: packs a UTF-8 text into a lesson file, unpacks one, checks one.
#include <iosfwd>
#include <string>
#include <vector>

namespace ombi {

// Exit codes of the tool.
inline constexpr int kToolOk = 0;
inline constexpr int kToolProblems = 1;  // the input has problems; nothing written
inline constexpr int kToolFailed = 2;    // bad usage, or a file that cannot be read or written

// The ombilesson command line: args exclude the program name.
int RunLessonTool(const std::vector<std::string>& args);
int RunLessonTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ombi
