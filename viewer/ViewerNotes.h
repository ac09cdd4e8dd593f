#pragma once
// The viewer's beep; its notices are ShowNote (shared/screen/Windows.h).

namespace ombi {

struct StudentContext;

// The bell character written to the screen.
void Beep(StudentContext& ctx);

}  // namespace ombi
