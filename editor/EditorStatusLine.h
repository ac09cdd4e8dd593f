#pragma once

namespace ombi {

struct EditorContext;

// Row 1 as the student program draws it, with "OMBIedit" in place of the
// student's name and the edited lesson's name; with withExercise the current
// exercise's number and title.
void ShowEditorStatusLine(EditorContext& ctx, bool withExercise = false);

}  // namespace ombi
