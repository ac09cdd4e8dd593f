#pragma once
// LECTURE: the student reads the whole text.
#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

// Shows the text slowly (Escape shows the rest at once); with wait, then waits
// for [ENTREE] and clears the work window. Both counts become 999; always completed.
RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, bool wait);

}  // namespace ombi
