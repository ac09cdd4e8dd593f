/*
 * Ties the lesson to a file lock kept in the editor state: claiming drops the former lock, tries
 * the new one, and goes on to the recovery offer unless another editor holds the lesson.
 */
#include "editor/LessonClaim.h"

#include <memory>

#include "editor/AskYesNo.h"
#include "editor/EditorContext.h"
#include "editor/LessonRecovery.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/FileLock.h"
#include "shared/platform/Cp850.h"

namespace ombi {

void ClaimLesson(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  ReleaseLesson(ctx);
  const auto path = LessonFilePath(ctx, ed.lessonName);
  if (!path) return;
  auto lock = std::make_unique<TryLockedFile>(LockFileFor(*path));
  if (lock->Busy()) {
    if (AskYesNo(ctx, Cp("Leçon ouverte dans un autre éditeur ; la consulter")))
      ed.readOnly = true;
    else
      ed.lessonName.clear();
    // Returning before the offer leaves the other editor's recovery file alone.
    return;
  }
  ed.lock = std::move(lock);
  OfferRecovery(ctx);
}

void ReleaseLesson(EditorContext& ctx) {
  ctx.editor.lock.reset();
  ctx.editor.readOnly = false;
}

}  // namespace ombi
