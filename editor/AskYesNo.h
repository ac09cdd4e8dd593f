#pragma once
// A yes-or-no question in the message box.
#include <string_view>

namespace ombi {

struct Context;

// Shows the question followed by " (O/N) ? " and reads keys until "O" or "N"
// (either case); true for "O".
bool AskYesNo(Context& ctx, std::string_view question);

}  // namespace ombi
