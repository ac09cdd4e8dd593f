#pragma once
// The lesson menu: the text shown, then Texte, Comment, the raw lines
// (Ctrl+R), Exercices, or Fin with the lesson saved when it was modified.

namespace ombi {

struct EditorContext;

// Runs until the teacher leaves the lesson.
void RunLessonMenu(EditorContext& ctx);

}  // namespace ombi
