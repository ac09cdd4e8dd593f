/*
 * Takes one lesson after another through opening, menu and release; an empty name after the
 * opening skips the menu and leads straight to the end menu.
 */
#include "editor/LessonLoop.h"

#include "editor/EditorButtons.h"
#include "editor/EditorContext.h"
#include "editor/EditorStatusLine.h"
#include "editor/LessonClaim.h"
#include "editor/LessonMenu.h"
#include "editor/LessonOpening.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// "Leçon" for another lesson, or the end of the program.
bool AnotherLesson(EditorContext& ctx) {
  using namespace editbutton;
  ClearBottomArea(ctx);
  DrawMenu(ctx, {kEnd, kLesson});
  int choice = 0;
  while (choice == 0) choice = MenuSelect(ctx, {kEnd, kEscape, kLesson});
  return choice == kLesson;
}

}  // namespace

void RunLessonLoop(EditorContext& ctx) {
  EditorState& ed = ctx.editor;
  do {
    ed.lessonName.clear();
    ShowEditorStatusLine(ctx);
    ClearWorkArea(ctx);
    // Cleared before the opening, because taking up a recovery file there sets it again.
    ed.modified = false;
    OpenOrCreateLesson(ctx);
    ShowEditorStatusLine(ctx);
    ctx.engine.currentExercise = 1;
    if (!ed.lessonName.empty()) RunLessonMenu(ctx);
    // Released after the menu, whose saving step still relies on the lock and on readOnly.
    ReleaseLesson(ctx);
  } while (AnotherLesson(ctx));
}

}  // namespace ombi
