#include "shared/engine/ExerciseTrial.h"

#include <string>

#include "shared/Context.h"
#include "shared/engine/PlayEntry.h"
#include "shared/lesson/Directive.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

// Enough for the pauses between the blocks of a lesson's text.
constexpr int kEnterPresses = 40;

}  // namespace

bool EndsImpossible(const LessonText& text, const ExerciseList& list, int n) {
  Script script;
  for (int i = 0; i < kEnterPresses; ++i) script.Key("Enter");
  ScriptedPlatform platform{std::move(script)};
  bool impossible = false;
  platform.Run([&](Platform& p) {
    Context ctx(p);
    // As a pupil with the voice on plays it: a spoken dictation is only
    // impossible when the lesson gives it nothing to say.
    ctx.settings.voice = true;
    ctx.lesson.lesson = text;
    ctx.lesson.exercises = list;
    ctx.engine.currentExercise = n;
    PrepareExercise(ctx, n);
    std::string directive;
    const char letter = ReadDirective(ctx, directive);
    ExerciseCounts counts;
    const EntryOutcome played =
        PlayEntry(ctx, letter, RunPlace::Student, FindExerciseRoutine, counts);
    impossible = played.end == EntryEnd::kImpossible;
    return 0;
  });
  return impossible;
}

}  // namespace ombi
