#pragma once
// The two variants of the cloze exercise, called once its word lists are
// filled (RunCloze.cpp).
#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

struct Context;

// LACUNAIRE 1: the gaps' words in a numbered list above the text; each gap
// takes the number of its word, typed or clicked in the list.
RoutineResult RunNumberedCloze(Context& ctx, ExerciseCounts& counts);

// LACUNAIRE 2: the gaps show the words' letters as "_"; the student types
// them. toneOnWrong: a pass that starts with a wrong word sounds the tone.
RoutineResult RunTypedCloze(Context& ctx, ExerciseCounts& counts, bool toneOnWrong);

}  // namespace ombi
