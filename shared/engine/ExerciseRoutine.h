#pragma once
// What every exercise routine receives and returns.
#include <algorithm>
#include <cstdint>

namespace ombi {

struct Context;

// How a run of an exercise ended.
enum class RoutineResult {
  Completed,   // every item solved
  Abandoned,   // Escape in an answer field: the screen is left as it is
  Impossible,  // the material does not fit the kind; "Exercice impossible ..." was shown
};

// The two in/out counters of every routine; the caller sets both to 0.
struct ExerciseCounts {
  int16_t itemCount = 0;      // work items of the run: help is divided by it (0 counts as 1)
  int16_t timeAllowance = 0;  // seconds before the time penalty applies

  // Adds to both, holding each at the largest value it can take.
  void Add(int items, int seconds) {
    itemCount = static_cast<int16_t>(std::min(itemCount + items, int{INT16_MAX}));
    timeAllowance = static_cast<int16_t>(std::min(timeAllowance + seconds, int{INT16_MAX}));
  }
};

// Where a routine runs: the student's runner, or the editor (its main screen
// and its try-out). LECTURE waits for [ENTREE] only in the runner; before a
// sketch the runner shows the text slowly, the editor at once.
enum class RunPlace { Student, Editor };

// The uniform form under which the dispatch calls each kind's routine.
using ExerciseRoutine = RoutineResult (*)(Context& ctx, ExerciseCounts& counts, RunPlace place);

// The "impossible" end shared by the kinds: the notice, one second, and the result.
RoutineResult ExerciseImpossible(Context& ctx);

}  // namespace ombi
