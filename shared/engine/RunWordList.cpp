#include "shared/Context.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/text/WordListScreen.h"

namespace ombi {

RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts, RunPlace) {
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  WordSayer say;
  if (VoiceOn(ctx))
    say = [&ctx](const std::string& word) {
      ctx.platform.Hush();  // the word asked for now, not the ones before
      ctx.platform.Speak(word, SpeechPace::Reading);
    };
  ShowWordList(ctx, say);
  return RoutineResult::Completed;
}

}  // namespace ombi
