#include "editor/TestExercise.h"

#include <string>

#include "editor/EditorContext.h"
#include "editor/EditorStatusLine.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseDispatch.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/Directive.h"
#include "shared/lesson/ExerciseCatalogue.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "student/FileNotices.h"
#include "student/StudentScreens.h"

namespace ombi {
namespace {

// One part of the exercise: its routine through the dispatch table. False
// when the try-out ends with it (Escape, or material the kind cannot use).
bool RunPart(EditorContext& ctx, char letter, RoutineFinder findRoutine) {
  ExerciseCounts counts;
  ClearWorkArea(ctx);
  ctx.text.animationOn = true;
  bool goOn = true, escaped = false;
  const ExerciseKind* kind = FindKind(letter);
  if (!kind) {
    ShowNote(ctx, "*** exercice incorrect ***");
  } else if (const ExerciseRoutine routine = findRoutine(letter); !routine) {
    // A kind of the catalogue that this build cannot run yet.
    ShowNote(ctx, std::string("Erreur chargement exercice ") + letter);
    goOn = false;
  } else {
    const RoutineResult r = routine(ctx, counts, RunPlace::Editor);
    escaped = r == RoutineResult::Abandoned;
    goOn = r == RoutineResult::Completed;
  }
  if (!escaped) WaitAndClear(ctx);
  return goOn;
}

}  // namespace

void TestExercise(EditorContext& ctx, RoutineFinder findRoutine) {
  const ExerciseList& list = ctx.lesson.exercises;
  if (list.count == 0) {
    ctx.platform.Bell();
    return;
  }
  ShowMessage(ctx, Cp("Sélectionner l'exercice à tester puis [ENTREE]              [ECHAP]"));
  int n = ctx.engine.currentExercise;
  SelectExercise(ctx, n);
  if (n == 0) return;
  ctx.engine.currentExercise = n;
  // The text F2 showed in an earlier try-out may have been edited since.
  ctx.engine.reviewEnabled = false;

  ctx.lesson.lineCursor = 1;
  // Unlike the student program, the editor goes on after a text of too many
  // blocks, so that the teacher can mend it.
  if (FillWordTable(ctx).TooManyBlocks()) {
    ShowAndWaitKey(ctx, Cp("Trop de blocs dans le texte : exercice impossible à essayer"));
    return;
  }
  const LessonText& text = ctx.lesson.lesson;
  int& cursor = ctx.lesson.lineCursor;
  cursor = ExerciseFirstLine(text, list, n);
  const int next = ExerciseFirstLine(text, list, n + 1);
  // The routines count help into the entry; a try-out keeps none of it.
  const uint16_t help = ctx.lesson.exercises.Entry(n).help;
  ShowEditorStatusLine(ctx, true);

  for (;;) {
    std::string directive;
    const char letter = ReadDirective(ctx, directive);
    if (letter == 'Z' || cursor > next) break;  // the next exercise's directive
    if (!RunPart(ctx, letter, findRoutine)) break;
    const ExerciseKind* kind = FindKind(letter);
    if (!kind || !kind->freeRun) break;
  }

  ctx.lesson.exercises.Entry(n).help = help;
  ctx.text.animationOn = false;
  ShowEditorStatusLine(ctx);
}

}  // namespace ombi
