#pragma once
// Exit codes shared by the command-line tools.

namespace ombi {

inline constexpr int kToolOk = 0;
inline constexpr int kToolProblems = 1;  // an input file has problems, reported on stderr
inline constexpr int kToolFailed = 2;    // bad usage, or a file that cannot be read or written

}  // namespace ombi
