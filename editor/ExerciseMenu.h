#pragma once
// The exercise menu of the lesson menu's "Exercices".

namespace ombi {

struct EditorContext;

// Shows the lesson's exercise table (number, title, parameter) and returns
// when the teacher leaves it with Fin or Escape.
void RunExerciseMenu(EditorContext& ctx);

}  // namespace ombi
