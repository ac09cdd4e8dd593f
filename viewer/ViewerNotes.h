#pragma once
// The viewer's beep; its notices are ShowNote (shared/screen/Windows.h).

namespace ombi {

struct ViewerContext;

// The bell character written to the screen.
void Beep(ViewerContext& ctx);

}  // namespace ombi
