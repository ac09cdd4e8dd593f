#pragma once
// The exercise menu of the lesson menu's "Exercices": the lesson's exercise
// table and the commands that add, modify, move, delete and try out
// exercises.

namespace ombi {

struct EditorContext;

// Runs until the teacher leaves it with Escape. The table shows the text as
// it stands after each command.
void RunExerciseMenu(EditorContext& ctx);

}  // namespace ombi
