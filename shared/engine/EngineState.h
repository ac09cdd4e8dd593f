#pragma once
// The exercise engine's program-wide state. The line cursor itself lives in
// the lesson state, beside the text it points into.
#include <cstdint>
#include <memory>

namespace ombi {

struct CandidateLists;
struct Context;
struct WordPairList;

struct EngineState {
  EngineState();
  ~EngineState();
  EngineState(const EngineState&) = delete;
  EngineState& operator=(const EngineState&) = delete;

  bool inTitle = false;  // ReadTextLine is inside a bracketed title
  // The word lists, always present: held apart so that only the files that
  // read them include shared/engine/WordPairList.h.
  const std::unique_ptr<WordPairList> pairs;
  const std::unique_ptr<CandidateLists> candidates;
  // The entry being run (1..count), whose help counter the routines raise;
  // 0 when no entry is running (the editor's text display).
  int currentExercise = 0;
  uint16_t spareHelp = 0;  // help counter used when no entry is running
  // F2 shows the saved text in a dialogue's answers: set by a part with "#2",
  // cleared by one without it and when an exercise's run starts.
  bool reviewEnabled = false;
  bool noSoundShown = false;  // "Pas de son" was shown once for option V
};

// The help counter of the entry being run.
uint16_t& HelpCounter(Context& ctx);

}  // namespace ombi
