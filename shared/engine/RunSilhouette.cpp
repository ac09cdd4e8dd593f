// K: SILHOUETTE 1 to 4. The chosen words of each block are shown with every
// letter as "_"; the student types words of the text, which are uncovered
// wherever they stand (with echo, their letters too, everywhere).
#include <cmath>
#include <string>

#include "shared/Context.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"
#include "shared/text/LetterMasks.h"
#include "shared/text/Spacing.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

// One turn's drawing. With dashes, the blank after a word not yet found is
// drawn as "_", so that the student cannot see where it ends.
void DrawSilhouette(Context& ctx, int b, const BlockPlace& place, bool dashes) {
  WriteBlockTitle(ctx, b, place);
  const WordTable& t = ctx.text.table;
  const TextBlock& block = t.blocks[b];
  TextScreen& scr = ctx.Scr();
  for (int r = 1; r <= t.work.rowCount; ++r) {
    const WordList& row = t.work.rows[r];
    for (int j = 1; j <= row.wordCount; ++j) {
      const std::string& w = row.words[j];
      const std::string_view n = WordOrBlank(row, j + 1);
      WriteWord(ctx, w, n, WordOrBlank(row, j + 2), kSpeedInstant);
      if (SpacingAfter(w, n, scr.WhereX()) != " ") continue;
      const bool found = w == t.dictionary.Word(block.sentences[r].codes[j]);
      scr.GotoXY(scr.WhereX() - 1, scr.WhereY());
      scr.Write(dashes && !found ? "_" : " ");
    }
  }
  EndTurnText(ctx, place);
}

}  // namespace

RoutineResult RunSilhouette(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const ExerciseParameters read = TakeParameters(ctx);
  const int minLength = read.number;
  const bool dashes = read.Flag(0) != 'O';
  const bool echo = read.Flag(1) == 'O';
  ReadChoiceLists(ctx, minLength);
  const WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b) {
    if (echo)
      for (int s = 1; s <= t.blocks[b].sentenceCount; ++s)
        counts.timeAllowance += static_cast<int16_t>(
            std::lround(10 * std::sqrt(static_cast<double>(t.blocks[b].sentences[s].wordCount))));
    BuildWorkingText(ctx, b, [&](const std::string& w) {
      if (!IsChosenToken(ctx, w, b, minLength)) return w;
      const int16_t length = static_cast<int16_t>(w.size());
      counts.itemCount += length;
      if (!echo) counts.timeAllowance += length;
      return MaskLetters(w);
    });
    BlockPlace place;
    if (!PlaceBlock(ctx, b, kLastTextRow, place)) return ExerciseImpossible(ctx);
    const WordTyping how{.help = HelpKind::kRevealLetter, .revealLetters = echo};
    if (!TypeWordsUntilFound(ctx, b, how, [&] { DrawSilhouette(ctx, b, place, dashes); }))
      return RoutineResult::Abandoned;
    ShowFoundBlock(ctx, b, place);
    WaitBeforeNextBlock(ctx, b);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
