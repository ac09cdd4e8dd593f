#pragma once
// Writing a text at a place in a colour role, the caller's colours kept.
#include <string_view>

namespace ombi {

struct Context;

void WriteAt(Context& ctx, std::string_view text, int row, int col, int role);

}  // namespace ombi
