// J: PREMIERE LETTRE. Each chosen word keeps its first character; the rest of
// it is one hole, its letters shown as "_" and its other characters in view.
#include <string>

#include "shared/Context.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MissingLetters.h"
#include "shared/text/LetterMasks.h"

namespace ombi {

RoutineResult RunFirstLetter(Context& ctx, ExerciseCounts& counts, RunPlace) {
  return RunEndsHoles(ctx, [&](const TokenAt& t, int, HoleTable& holes) {
    TextScreen& scr = ctx.Scr();
    const std::string_view rest = t.w.substr(1);
    scr.Write(t.w[0]);
    holes.Open(ctx, std::string(rest));
    counts.Add(static_cast<int>(rest.size()), static_cast<int>(rest.size()));
    scr.Write(MaskLetters(rest));
  });
}

}  // namespace ombi
