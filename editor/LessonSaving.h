#pragma once
// Saving the edited lesson when it is left.

namespace ombi {

struct EditorContext;

// Writes the lesson when it was modified. True when the lesson may be left:
// it was saved or needed no saving, or the teacher chose to leave it unsaved
// after a failed write (the old file is then whole); its recovery file then
// goes. A lesson only looked at (another editor holds it) is never written:
// leaving it with changes is asked.
bool SaveBeforeLeaving(EditorContext& ctx);

}  // namespace ombi
