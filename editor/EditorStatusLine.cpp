/*
 * Passes the editor's fixed name and the current lesson name to the status line shared with the
 * student program.
 */
#include "editor/EditorStatusLine.h"

#include "editor/EditorContext.h"
#include "shared/classroom/StudentScreens.h"

namespace ombi {

void ShowEditorStatusLine(EditorContext& ctx, bool withExercise) {
  ShowStatusLine(ctx, "OMBIedit", ctx.editor.lessonName, withExercise, false);
}

}  // namespace ombi
