#include "shared/engine/ExerciseDispatch.h"

#include <array>

#include "shared/engine/RunReading.h"
#include "shared/engine/RunWordList.h"

namespace ombi {
namespace {

RoutineResult Reading(Context& ctx, ExerciseCounts& counts, RunPlace place) {
  return RunReading(ctx, counts, place == RunPlace::Student);
}

RoutineResult WordList(Context& ctx, ExerciseCounts& counts, RunPlace) {
  return RunWordList(ctx, counts);
}

struct KindRoutine {
  char letter;
  ExerciseRoutine routine;
};

// One line per kind whose routine is built.
constexpr std::array kRoutines{
    KindRoutine{'A', Reading},
    KindRoutine{'Y', WordList},
};

}  // namespace

ExerciseRoutine FindExerciseRoutine(char letter) {
  for (const KindRoutine& k : kRoutines)
    if (k.letter == letter) return k.routine;
  return nullptr;
}

RoutineResult RunExerciseRoutine(Context& ctx, char letter, ExerciseCounts& counts,
                                 RunPlace place) {
  const ExerciseRoutine r = FindExerciseRoutine(letter);
  return r ? r(ctx, counts, place) : RoutineResult::Impossible;
}

}  // namespace ombi
