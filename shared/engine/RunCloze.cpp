// E: LACUNAIRE 1 and 2. The gaps are every word of a minimum length, or the
// words of the lists written in the exercise's lines.
#include "shared/Context.h"
#include "shared/engine/CandidateWords.h"
#include "shared/engine/ClozeVariants.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"

namespace ombi {

RoutineResult RunCloze(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const ExerciseParameters read = TakeParameters(ctx);
  const int minLength = read.number;
  const char variant = read.Flag(0);
  if (minLength >= 1)
    CollectCandidates(ctx, minLength);
  else
    ReadPresetLists(ctx);
  if (variant == 'O') return RunNumberedCloze(ctx, counts);
  return RunTypedCloze(ctx, counts, variant == 'N');
}

}  // namespace ombi
