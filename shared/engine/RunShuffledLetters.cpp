// L: LETTRES MELANGEES. The letters of each chosen word are shuffled; the
// student types the words as they are written, and each one found is put
// right wherever it stands in the block.
#include <string>

#include "shared/Context.h"
#include "shared/engine/DrawPermutation.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

// A word whose letters can be shuffled into another word: not punctuation,
// and not made of one character repeated (one letter, "aa").
bool CanShuffle(const std::string& w) {
  if (w.empty() || Punctuation.Has(w[0])) return false;
  return w.find_first_not_of(w[0], 1) != std::string::npos;
}

// A permutation of the word's letters that is not the word itself.
std::string ShuffleLetters(Context& ctx, const std::string& w) {
  std::string s;
  do s = DrawPermutation(ctx, w);
  while (s == w);
  return s;
}

// One turn's drawing: words still shuffled in role 2, chosen words in
// place in role 3, the rest in role 0.
void DrawShuffledLetters(Context& ctx, int b, const BlockPlace& place, int minLength) {
  WriteBlockTitle(ctx, b, place);
  const WordTable& t = ctx.text.table;
  const TextBlock& block = t.blocks[b];
  for (int r = 1; r <= t.work.rowCount; ++r) {
    const WordList& row = t.work.rows[r];
    for (int j = 1; j <= row.wordCount; ++j) {
      const std::string& w = row.words[j];
      const bool right = w == t.dictionary.Word(block.sentences[r].codes[j]);
      SetColourRole(ctx, !right                                ? kRoleHighlight
                         : IsChosenToken(ctx, w, b, minLength) ? kRoleBright
                                                               : kRoleNormal);
      WriteWord(ctx, w, WordOrBlank(row, j + 1), WordOrBlank(row, j + 2), kSpeedInstant);
      SetColourRole(ctx, kRoleNormal);
    }
  }
  EndTurnText(ctx, place);
}

}  // namespace

RoutineResult RunShuffledLetters(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const int minLength = TakeParameters(ctx).number;
  ReadChoiceLists(ctx, minLength);
  const WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b) {
    BuildWorkingText(ctx, b, [&](const std::string& w) {
      if (!IsChosenToken(ctx, w, b, minLength) || !CanShuffle(w)) return w;
      const int length = static_cast<int>(w.size());
      counts.Add(length, length);
      return ShuffleLetters(ctx, w);
    });
    BlockPlace place;
    if (!PlaceBlock(ctx, b, kLastTextRow, place)) return ExerciseImpossible(ctx);
    const WordTyping how{.help = HelpKind::kPlaceLetter};
    if (!TypeWordsUntilFound(ctx, b, how, [&] { DrawShuffledLetters(ctx, b, place, minLength); }))
      return RoutineResult::Abandoned;
    ShowFoundBlock(ctx, b, place);
    WaitBeforeNextBlock(ctx, b);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
