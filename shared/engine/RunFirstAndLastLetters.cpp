// N: PREM/DERN LETTRES. The first and the last character of each chosen word
// are two holes of one character each. A hole shows what its field will
// show: "_" for a letter, any other character as it is (the ' of l').
#include <string>

#include "shared/Context.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MissingLetters.h"
#include "shared/text/LetterMasks.h"

namespace ombi {

RoutineResult RunFirstAndLastLetters(Context& ctx, ExerciseCounts& counts, RunPlace) {
  return RunEndsHoles(ctx, [&](const TokenAt& t, int, HoleTable& holes) {
    TextScreen& scr = ctx.Scr();
    counts.Add(2, 2);
    const std::string first(1, t.w.front()), last(1, t.w.back());
    holes.Open(ctx, first);
    scr.Write(MaskLetters(first));
    scr.Write(t.w.substr(1, t.w.size() - 2));
    holes.Open(ctx, last);
    scr.Write(MaskLetters(last));
  });
}

}  // namespace ombi
