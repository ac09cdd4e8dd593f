#pragma once
// Writing a text at a place in a colour role, the caller's colours kept.
#include <string_view>

namespace ombi {

struct Context;

// Writes text at (col, row) of the current window in a colour role, the
// caller's attribute and roles kept.
void WriteAt(Context& ctx, int col, int row, std::string_view text, int role);

}  // namespace ombi
