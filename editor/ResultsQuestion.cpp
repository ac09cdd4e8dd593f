/*
 * Judges a proposed text by building its exercise list apart from the lesson in use and counting
 * the students affected by the difference. The lesson itself is not changed here, so after a no
 * the caller must drop or undo its edit.
 */
#include "editor/ResultsQuestion.h"

#include <string>

#include "editor/AskYesNo.h"
#include "editor/EditorContext.h"
#include "shared/classroom/ResultsAtStake.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/platform/Cp850.h"

namespace ombi {

bool ResultsMayMove(EditorContext& ctx, const ExerciseList& before, const LessonText& text) {
  LessonText built = text;  // the builder may append the end directive
  ExerciseList after;
  BuildExerciseList(built, after);
  const int n = StudentsWithResultsAtStake(".", ctx.editor.lessonName, before, after);
  if (n == 0) return true;
  const std::string students = std::to_string(n) + (n == 1 ? Cp(" élève") : Cp(" élèves"));
  return AskYesNo(ctx, Cp("Résultats de ") + students + " ne correspondant plus : continuer");
}

}  // namespace ombi
