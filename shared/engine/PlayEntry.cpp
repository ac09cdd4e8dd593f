#include "shared/engine/PlayEntry.h"

#include <string>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/Directive.h"
#include "shared/screen/Menu.h"

namespace ombi {
namespace {

EntryEnd EndOf(RoutineResult r) {
  switch (r) {
    case RoutineResult::Completed:
      return EntryEnd::kCompleted;
    case RoutineResult::Abandoned:
      return EntryEnd::kEscaped;
    case RoutineResult::Impossible:
      break;
  }
  return EntryEnd::kImpossible;
}

EntryOutcome PlayParts(Context& ctx, char letter, RunPlace place, RoutineFinder findRoutine,
                       ExerciseCounts& counts) {
  const int nextEntryLine =
      ExerciseFirstLine(ctx.lesson.lesson, ctx.lesson.exercises, ctx.engine.currentExercise + 1);
  EntryOutcome out;
  for (;;) {
    out.last = letter;
    ctx.text.animationOn = true;
    const ExerciseKind* kind = FindKind(letter);
    const ExerciseRoutine routine = kind ? findRoutine(letter) : nullptr;
    if (!routine) {
      out.end = kind ? EntryEnd::kNoRoutine : EntryEnd::kUnknownKind;
      return out;
    }
    out.end = EndOf(routine(ctx, counts, place));
    // What is still being said belonged to the run that ended.
    if (ctx.settings.voice) ctx.platform.Hush();
    std::string buffer;
    out.next = ReadDirective(ctx, buffer);
    // The cursor stands after the directive: past the next entry's first
    // line only when it read that entry's directive or one beyond.
    out.nextInEntry = out.next != 'Z' && ctx.lesson.lineCursor <= nextEntryLine;
    if (!kind->freeRun || out.end != EntryEnd::kCompleted || !out.nextInEntry) return out;
    WaitAndClear(ctx);
    letter = out.next;
  }
}

}  // namespace

void PrepareExercise(Context& ctx, int n) {
  ctx.lesson.lineCursor = 1;
  BuildWordTable(ctx);
  ctx.lesson.lineCursor = ExerciseFirstLine(ctx.lesson.lesson, ctx.lesson.exercises, n);
}

EntryOutcome PlayEntry(Context& ctx, char letter, RunPlace place, RoutineFinder findRoutine,
                       ExerciseCounts& counts) {
  const int16_t itemsBefore = counts.itemCount;
  EntryOutcome out = PlayParts(ctx, letter, place, findRoutine, counts);
  // A kind that chose no word (no gap, no hole, nothing to decode) gave the
  // student nothing to answer, and would score full marks for it.
  const ExerciseKind* kind = FindKind(out.last);
  if (out.end == EntryEnd::kCompleted && kind && kind->choosesWords &&
      counts.itemCount == itemsBefore) {
    ExerciseImpossible(ctx);
    out.end = EntryEnd::kImpossible;
  }
  return out;
}

}  // namespace ombi
