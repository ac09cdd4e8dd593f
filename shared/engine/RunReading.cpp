#include "shared/engine/RunReading.h"

#include "shared/Context.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/screen/Menu.h"

namespace ombi {

RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, bool wait) {
  counts.itemCount = 999;
  counts.timeAllowance = 999;
  // With the voice, each piece is said as its writing begins.
  PieceHook say;
  if (wait && VoiceOn(ctx))
    say = [&ctx](const std::string& text) { ctx.platform.Speak(text, SpeechPace::Reading); };
  ShowWholeText(ctx, true, say);
  if (wait) {
    WaitAndClear(ctx);
    if (say) ctx.platform.Hush();  // the pupil has gone on
  }
  return RoutineResult::Completed;
}

RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, RunPlace place) {
  // The comparison yields a bool, which selects the overload above instead of recursing; any place
  // but Student skips the wait.
  return RunReading(ctx, counts, place == RunPlace::Student);
}

}  // namespace ombi
