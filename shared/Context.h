#pragma once
// The program context: every program-wide structure of one running program.
// A program creates one at its start and passes it to every routine, so that
// several runs in one process share nothing.
#include <random>

#include "shared/answer/AnswerState.h"
#include "shared/engine/EngineState.h"
#include "shared/lesson/LessonState.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Platform.h"
#include "shared/screen/ScreenState.h"
#include "shared/text/TextState.h"

namespace ombi {

struct Context {
  explicit Context(Platform& p) : platform(p) { ReadOptions(p.Args(), settings); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  TextScreen& Scr() { return platform.Screen(); }

  Platform& platform;
  Settings settings;        // start-up
  LessonState lesson;       // lesson text, exercise list, line cursor
  ScreenState screen;       // windows, roles, mouse, buttons, clock, screen save
  TextState text;           // word table, animation switch
  AnswerState answer;       // the per-word help count
  EngineState engine;       // word pairs, candidate lists, title flag, running entry
  std::mt19937 rng{12345};  // seeded from the clock by the programs that shuffle
};

}  // namespace ombi
