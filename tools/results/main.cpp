/*
 * Passes the arguments after the program name to RunResultsTool and returns its result.
 */
#include <string>
#include <vector>

#include "shared/results/ResultsTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ombi::RunResultsTool(args);
}
