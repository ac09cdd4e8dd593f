#pragma once

namespace ombi {

struct StudentContext;

// The student program's title, then the [ENTREE] pause.
void ShowTitleScreen(StudentContext& ctx);

}  // namespace ombi
