#pragma once
// The exercise engine's program-wide state. The line cursor itself lives in
// the lesson state, beside the text it points into.
#include <cstdint>

#include "shared/engine/WordPairList.h"

namespace ombi {

struct Context;

struct EngineState {
  bool inTitle = false;  // ReadTextLine is inside a bracketed title
  WordPairList pairs;
  CandidateLists candidates;
  // The entry being run (1..count), whose help counter the routines raise;
  // 0 when no entry is running (the editor's text display).
  int currentExercise = 0;
  uint16_t spareHelp = 0;  // help counter used when no entry is running
  // F2 shows the saved text in a dialogue's answers: set by a part with "#2",
  // cleared by one without it and when an exercise's run starts.
  bool reviewEnabled = false;
};

// The help counter of the entry being run.
uint16_t& HelpCounter(Context& ctx);

}  // namespace ombi
