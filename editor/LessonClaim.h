#pragma once
// A lesson opened in the editor is taken for editing: one editor at a time
// holds its lock (an OS lock on ".NAME.OMD.lock" beside it, released when the
// lesson is left or the editor ends, killed or not).
namespace ombi {

struct EditorContext;

// Takes the lock of the lesson just named or read (ctx.editor.lessonName),
// then offers its recovery file. When another editor holds it, says
// "Leçon ouverte dans un autre éditeur" and lets the teacher look at it only
// (readOnly: never saved) or leave it (the lesson name emptied). A lock that
// cannot be made at all (a read-only folder) does not stop the editing.
void ClaimLesson(EditorContext& ctx);

// The lesson is left: its lock released.
void ReleaseLesson(EditorContext& ctx);

}  // namespace ombi
