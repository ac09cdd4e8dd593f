#pragma once
// The editor's main loop: a lesson opened or created, its menu, then the end
// menu that offers another lesson or the end of the program.

namespace ombi {

struct EditorContext;

// Runs until the teacher quits.
void RunLessonLoop(EditorContext& ctx);

}  // namespace ombi
