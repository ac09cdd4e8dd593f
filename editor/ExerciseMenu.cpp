#include "editor/ExerciseMenu.h"

#include <string>

#include "editor/EditorButtons.h"
#include "editor/EditorContext.h"
#include "shared/answer/NumberText.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

void ShowExerciseTable(EditorContext& ctx) {
  ClearWorkArea(ctx);
  SetColourRole(ctx, kRoleHighlight);
  WriteAt(ctx, 1, 1, "      EXERCICES           Lettres ");
  ClrEol(ctx);
  SetColourRole(ctx, kRoleNormal);
  const ExerciseList& list = ctx.lesson.exercises;
  for (int i = 1; i <= list.count; ++i) {
    const ExerciseEntry& e = list.Entry(i);
    const std::string parameter = e.parameter < 0 ? " -" : RightAligned(e.parameter, 2);
    WriteAt(ctx, 2, i + 1, RightAligned(i, 2) + " : " + e.title + "   " + parameter);
  }
}

}  // namespace

void RunExerciseMenu(EditorContext& ctx) {
  using namespace editbutton;
  ShowExerciseTable(ctx);
  ClearBottomArea(ctx);
  DrawMenu(ctx, {kEnd});
  while (MenuSelect(ctx, {kEnd, kEscape}) == 0) {
  }
}

}  // namespace ombi
