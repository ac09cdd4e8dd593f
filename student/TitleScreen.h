#pragma once

namespace ombi {

struct Context;

// The student program's title, then the [ENTREE] pause.
void ShowTitleScreen(Context& ctx);

}  // namespace ombi
