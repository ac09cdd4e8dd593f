#include "editor/LessonSaving.h"

#include "editor/AskYesNo.h"
#include "editor/EditorContext.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/Cp850.h"

namespace ombi {

bool SaveBeforeLeaving(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  if (!ed.modified) return true;  // a lesson only looked at is not written
  if (SaveLesson(ctx, ed.lessonName)) {
    ed.modified = false;
    return true;
  }
  // The teacher may stay, with the text in memory, and try again later.
  return AskYesNo(ctx, Cp("Leçon non enregistrée (erreur en écriture) ; quitter"));
}

}  // namespace ombi
