// J: PREMIERE LETTRE. Each chosen word keeps its first character; the rest of
// it is one hole, its letters shown as "_" and its other characters in view.
#include "shared/Context.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MissingLetters.h"
#include "shared/text/LetterMasks.h"

namespace ombi {

RoutineResult RunFirstLetter(Context& ctx, ExerciseCounts& counts, RunPlace) {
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
                             scr.Write(t.w[0]);
                             holes.Open(ctx, std::string(t.w.substr(1)));
                             const int rest = static_cast<int>(t.w.size()) - 1;
                             counts.Add(rest, rest);
                             scr.Write(MaskLetters(t.w.substr(1)));
                           });
}

}  // namespace ombi
