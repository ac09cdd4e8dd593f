#pragma once
// The sub-commands of ombilesson. Each takes its own arguments (after the
// sub-command's name) and gives the tool's exit code.
#include <iosfwd>
#include <string>
#include <vector>

namespace ombi {

int RunPack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunUnpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kPackHelp;
extern const char* const kUnpackHelp;
extern const char* const kCheckHelp;

}  // namespace ombi
