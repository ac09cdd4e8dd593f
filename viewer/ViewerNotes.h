#pragma once
// The viewer's short signals: a notice that stays one second, and the beep.
#include <string_view>

namespace ombi {

struct StudentContext;

// ShowMessage, then a pause of one second.
void ShowNote(StudentContext& ctx, std::string_view text);

// The bell character written to the screen.
void Beep(StudentContext& ctx);

}  // namespace ombi
