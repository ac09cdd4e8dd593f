#pragma once
// One entry of the exercise list played, as the student's runner and the
// editor's try-out both play it: the routine of its directive and, for a free
// exercise, the parts that follow it in the entry, one after another.
#include "shared/engine/ExerciseDispatch.h"

namespace ombi {

struct Context;

enum class EntryEnd {
  kCompleted,    // the last part ran to its end
  kEscaped,      // a part was left with Escape
  kImpossible,   // a part's material could not be used
  kUnknownKind,  // a directive of no known kind
  kNoRoutine,    // a kind whose routine this build lacks
};

struct EntryOutcome {
  EntryEnd end = EntryEnd::kCompleted;
  char last = ' ';           // the letter of the last part played
  char next = 'Z';           // the directive read after that part
  bool nextInEntry = false;  // that directive is a part of this entry, left unplayed
};

// Line cursor to 1, the word table built from the main text, then the line
// cursor on exercise n's directive.
void PrepareExercise(Context& ctx, int n);

// Plays entry ctx.engine.currentExercise from its directive (letter), just
// read by the line cursor. After a completed part of a free exercise, the
// next directive is played too while it stays within the entry, after a
// pause. Every part adds to counts. The directive after the last part played
// is read, unless that part had no kind or routine.
EntryOutcome PlayEntry(Context& ctx, char letter, RunPlace place, RoutineFinder findRoutine,
                       ExerciseCounts& counts);

}  // namespace ombi
