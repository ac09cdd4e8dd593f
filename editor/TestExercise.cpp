#include "editor/TestExercise.h"

#include <string>

#include "editor/EditorContext.h"
#include "editor/EditorStatusLine.h"
#include "shared/classroom/FileNotices.h"
#include "shared/classroom/StudentScreens.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/Directive.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// The entry from its directive; a pause after it unless it was left with
// Escape. The editor shows what the runner would stop the program with.
void TryEntry(EditorContext& ctx, char letter, RoutineFinder findRoutine) {
  ExerciseCounts counts;
  ClearWorkArea(ctx);
  const EntryOutcome played = PlayEntry(ctx, letter, RunPlace::Editor, findRoutine, counts);
  if (played.end == EntryEnd::kUnknownKind)
    ShowNote(ctx, "*** exercice incorrect ***");
  else if (played.end == EntryEnd::kNoRoutine)
    ShowNote(ctx, std::string("Erreur chargement exercice ") + played.last);
  if (played.end != EntryEnd::kEscaped) WaitAndClear(ctx);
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
  ctx.lesson.lineCursor = ExerciseFirstLine(ctx.lesson.lesson, list, n);
  const int next = ExerciseFirstLine(ctx.lesson.lesson, list, n + 1);
  // The routines count help into the entry; a try-out keeps none of it.
  const uint16_t help = ctx.lesson.exercises.Entry(n).help;
  ShowEditorStatusLine(ctx, true);

  std::string directive;
  const char letter = ReadDirective(ctx, directive);
  if (letter != 'Z' && ctx.lesson.lineCursor <= next) TryEntry(ctx, letter, findRoutine);

  ctx.lesson.exercises.Entry(n).help = help;
  ctx.text.animationOn = false;
  ShowEditorStatusLine(ctx);
}

}  // namespace ombi
