#pragma once
// --version and --help of the screen programs, answered on standard output
// before the program takes the terminal, so scripts, package tools and man
// readers get plain text.
#include <optional>

namespace ombi {

// "--version" anywhere among the arguments prints "NAME VERSION"; "--help"
// prints the usage lines as UTF-8 when standard output is not a terminal (on
// a terminal it is an unknown argument, which brings the usage screen).
// Gives the exit code (0) when it answered, nothing otherwise.
std::optional<int> AnswerInfoOption(const char* name, int argc, char** argv);

}  // namespace ombi
