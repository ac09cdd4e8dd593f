// N: PREM/DERN LETTRES. The first and the last character of each chosen word
// are two holes of one character each. A hole shows what its field will
// show: "_" for a letter, any other character as it is (the ' of l').
#include <string>

#include "shared/Context.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MissingLetters.h"
#include "shared/text/LetterMasks.h"

namespace ombi {

RoutineResult RunFirstAndLastLetters(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const WordChoice choice{ReadNumberLine(ctx)};
  ReadChoiceLists(ctx, choice);
  return RunMissingLetters(ctx, FieldMode::kAny,
                           [&](const TokenAt& t, int block, HoleTable& holes) {
                             TextScreen& scr = ctx.Scr();
                             if (!IsEndsCandidate(t.w) || !choice.Allows(ctx, t.w, block) ||
                                 holes.Count() >= kEndsHolesLimit) {
                               scr.Write(t.w);
                               return;
                             }
                             counts.Add(2, 2);
                             holes.Open(ctx, std::string(1, t.w.front()));
                             scr.Write('_');
                             scr.Write(t.w.substr(1, t.w.size() - 2));
                             holes.Open(ctx, std::string(1, t.w.back()));
                             scr.Write('_');
                           });
}

}  // namespace ombi
