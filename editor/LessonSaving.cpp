#include "editor/LessonSaving.h"

#include "editor/AskYesNo.h"
#include "editor/EditorContext.h"
#include "editor/LessonRecovery.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/Cp850.h"

namespace ombi {

bool SaveBeforeLeaving(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  if (ed.readOnly)  // another editor holds the lesson: its file is never written here
    return !ed.modified ||
           AskYesNo(ctx, Cp("Lecture seule : modifications non enregistrées ; quitter"));
  if (ed.modified) {
    if (SaveLesson(ctx, ed.lessonName)) {
      ed.modified = false;
    } else if (!AskYesNo(ctx, Cp("Leçon non enregistrée (erreur en écriture) ; quitter"))) {
      // The teacher may stay, with the text in memory, and try again later.
      return false;
    }
  }
  DropRecovery(ctx);
  return true;
}

}  // namespace ombi
