// I: VOYELLES and CONSONNES. Every vowel, or every consonant, of each chosen
// word is a hole; a run of hidden letters is one hole. Y and y count as
// consonants at the start of a word and as vowels inside it.
#include <string>

#include "shared/Context.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/engine/MissingLetters.h"
#include "shared/text/CharClasses.h"

namespace ombi {
namespace {

constexpr int kHolesBeforeLastWord = 190;  // a word has at most 10 holes

bool Hidden(char c, int position, char hideClass) {
  if (hideClass == 'O') return Vowels.Has(c) || (YLetters.Has(c) && position >= 2);
  if (hideClass == 'N') return Consonants.Has(c) || (YLetters.Has(c) && position == 1);
  return false;
}

}  // namespace

RoutineResult RunVowelsOrConsonants(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const ExerciseParameters read = TakeParameters(ctx);
  const int minLength = read.number;
  const char hideClass = read.Flag(0);
  ReadChoiceLists(ctx, minLength);
  const FieldMode mode = hideClass == 'O'   ? FieldMode::kVowels
                         : hideClass == 'N' ? FieldMode::kConsonants
                                            : FieldMode::kAny;  // no holes: never used
  const auto write = [&](const TokenAt& t, int block, HoleTable& holes) {
    TextScreen& scr = ctx.Scr();
    if (!IsChosenToken(ctx, t.w, block, minLength) || holes.Count() >= kHolesBeforeLastWord) {
      scr.Write(t.w);
      return;
    }
    bool open = false;  // holes never run on into the next word
    for (int m = 1; m <= static_cast<int>(t.w.size()); ++m) {
      const char c = t.w[m - 1];
      if (!Hidden(c, m, hideClass)) {
        open = false;
        scr.Write(c);
        continue;
      }
      if (!open) holes.Open(ctx);
      open = true;
      holes.Append(c);
      counts.Add(1, 1);
      scr.Write('_');
    }
  };
  return RunMissingLetters(ctx, mode, write);
}

}  // namespace ombi
