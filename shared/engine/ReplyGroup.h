#pragma once
// The reply groups of a dialogue part: each is read into the word table,
// whose blocks are then the accepted variants of one reply and whose first
// title is the cue written before it.
#include "shared/engine/ExerciseRoutine.h"
#include "shared/lesson/Directive.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// One group as the dialogue plays it.
struct ReplyGroup {
  bool expand = true;  // contractions expanded in the variants and in the answer
  TextBlock model;     // the reply the help shows: the first variant, then the closest
  int longest = 0;     // characters of the longest variant written out
};

// Reads the group at the line cursor into the word table, never from
// partEnd on; the cursor ends after the group's "*" line. More variants than
// the table holds: the first ones are kept and the rest of the group is
// passed. False when the group holds no word and no cue: the dialogue is
// over.
bool ReadGroupVariants(Context& ctx, int partEnd);

// Gets the group just read ready: a first token "#..." loses its "#" and
// turns expansion off for its variant and the later ones; the earlier ones
// are expanded. The counts grow by the first variant's tokens and its
// letters (as the student sees them) plus 10 a sentence.
ReplyGroup PrepareGroup(Context& ctx, ExerciseCounts& counts);

}  // namespace ombi
