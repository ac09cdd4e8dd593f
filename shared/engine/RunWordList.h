#pragma once
// LISTE DES MOTS: the lesson's words in alphabetical order, page by page.
#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

// Both counts become 999; the word list screen; always completed.
RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts);

}  // namespace ombi
