#include "editor/ExerciseMenu.h"

#include <algorithm>
#include <string>

#include "editor/DefineExercise.h"
#include "editor/EditorButtons.h"
#include "editor/EditorContext.h"
#include "editor/ExerciseListEdits.h"
#include "editor/ResultsQuestion.h"
#include "editor/TestExercise.h"
#include "shared/answer/NumberText.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/StudentScreens.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// A new exercise needs this many free lines of the 400.
constexpr int kRoomForNew = 25;

void ShowExerciseTable(EditorContext& ctx) {
  ShowExerciseRows(ctx, "      EXERCICES           Lettres ", [](int i, const ExerciseEntry& e) {
    // A negative parameter shows as a dash, two characters wide like the numbers, so the column
    // stays aligned.
    const std::string parameter = e.parameter < 0 ? " -" : RightAligned(e.parameter, 2);
    return RightAligned(i, 2) + " : " + e.title + "   " + parameter;
  });
}

// The exercise the teacher points at after the message; 0 for Escape or an
// empty list (which only rings).
int PointAt(EditorContext& ctx, std::string_view message, int from) {
  if (ctx.lesson.exercises.count == 0) {
    ctx.platform.Bell();
    return 0;
  }
  ShowMessage(ctx, Cp(message));
  // SelectExercise changes from in place: it goes in as the row offered and comes back as the row
  // chosen, or 0.
  SelectExercise(ctx, from);
  return from;
}

// The definition dialog, whose change is taken back when the teacher would
// rather keep the students' results where they are.
bool DefineChecked(EditorContext& ctx, const ExerciseCode& oldCode, int m) {
  const LessonText text = ctx.lesson.lesson;
  const ExerciseList before = ctx.lesson.exercises;
  const bool modified = ctx.editor.modified;
  if (!DefineExercise(ctx, oldCode, m)) return false;
  if (ResultsMayMove(ctx, before, ctx.lesson.lesson)) return true;
  ctx.lesson.lesson = text;
  ctx.editor.modified = modified;
  return false;
}

// The lesson's text with an edit made, when the students' results allow it.
bool TakeEdit(EditorContext& ctx, LessonText edited) {
  if (!ResultsMayMove(ctx, ctx.lesson.exercises, edited)) return false;
  ctx.lesson.lesson = std::move(edited);
  ctx.editor.modified = true;
  return true;
}

void AddExercise(EditorContext& ctx) {
  const int count = ctx.lesson.exercises.count;
  if (count >= kMaxExercises) {
    ctx.platform.Bell();
    return;
  }
  if (ctx.lesson.lesson.lineCount + kRoomForNew > kMaxLessonLines) {
    ShowAndWaitKey(ctx, Cp("Mémoire insuffisante : opération abandonnée"));
    return;
  }
  if (DefineChecked(ctx, " ", count + 1)) ctx.engine.currentExercise = count + 1;
}

void ModifyExercise(EditorContext& ctx) {
  const int n =
      PointAt(ctx, "Sélectionner l'exercice à modifier puis [ENTREE]              [ECHAP]",
              ctx.engine.currentExercise);
  if (n == 0) return;
  ctx.engine.currentExercise = n;
  DefineChecked(ctx, ctx.lesson.exercises.Entry(n).code, n);
}

void MoveExercise(EditorContext& ctx) {
  const int e =
      PointAt(ctx, "Sélectionner l'exercice à déplacer puis [ENTREE]              [ECHAP]",
              ctx.engine.currentExercise);
  if (e == 0) return;
  const int t =
      PointAt(ctx, "Sélectionner le point d'insertion puis [ENTREE]               [ECHAP]", e);
  if (t == 0 || t == e) return;
  LessonText edited = ctx.lesson.lesson;
  MoveExerciseLines(edited, ctx.lesson.exercises, e, t);
  if (TakeEdit(ctx, std::move(edited))) ctx.engine.currentExercise = t;
}

void DeleteExercise(EditorContext& ctx) {
  const int e =
      PointAt(ctx, "Sélectionner l'exercice à suprimer puis [ENTREE]              [ECHAP]",
              ctx.engine.currentExercise);
  if (e == 0) return;
  LessonText edited = ctx.lesson.lesson;
  DeleteExerciseLines(edited, ctx.lesson.exercises, e);
  TakeEdit(ctx, std::move(edited));
}

}  // namespace

void RunExerciseMenu(EditorContext& ctx) {
  using namespace editbutton;
  for (;;) {
    // Each command changed the text: the table and the next command's line
    // numbers come from it as it now stands.
    BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
    ShowExerciseTable(ctx);
    ClearBottomArea(ctx);
    DrawMenu(ctx, {kAdd, kMove, kDelete, kView, kModify});
    const int count = ctx.lesson.exercises.count;
    switch (MenuSelect(
        ctx, {kExercisesDown, kAdd, kMove, kDelete, kView, kEscape, kModify, kListArea})) {
      case kEscape:
        return;
      case kAdd:
        AddExercise(ctx);
        break;
      case kModify:
        ModifyExercise(ctx);
        break;
      case kMove:
        MoveExercise(ctx);
        break;
      case kDelete:
        DeleteExercise(ctx);
        break;
      // The mouse's vertical position counts 8 to a screen row, and exercise 1 stands on row 4:
      // position 40 gives row 6, so exercise 3. Clicks above or below the rows go to the first or
      // last exercise. An empty list skips this because std::clamp needs its lower bound not above
      // its upper one; TestExercise then only rings.
      case kListArea:
        // The exercise on the clicked row is offered first.
        if (count > 0)
          ctx.engine.currentExercise = std::clamp(ctx.platform.MouseY() / 8 + 1 - 3, 1, count);
        TestExercise(ctx);
        break;
      case kView:
      case kExercisesDown:
        TestExercise(ctx);
        break;
      default:
        break;
    }
  }
}

}  // namespace ombi
