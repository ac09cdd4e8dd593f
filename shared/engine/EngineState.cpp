/*
 * Creates the word lists and picks the running entry's help counter, or the spare one outside
 * 1..count.
 */
#include "shared/engine/EngineState.h"

#include "shared/Context.h"
#include "shared/engine/WordPairList.h"

namespace ombi {

EngineState::EngineState()
    : pairs(std::make_unique<WordPairList>()), candidates(std::make_unique<CandidateLists>()) {}

// Defined here because unique_ptr needs complete types to delete the lists.
EngineState::~EngineState() = default;

uint16_t& HelpCounter(Context& ctx) {
  EngineState& e = ctx.engine;
  ExerciseList& list = ctx.lesson.exercises;
  if (e.currentExercise >= 1 && e.currentExercise <= list.count)
    return list.Entry(e.currentExercise).help;
  return e.spareHelp;
}

}  // namespace ombi
