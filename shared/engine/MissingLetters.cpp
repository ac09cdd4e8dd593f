/*
 * Shows a text block by block with letters hidden, and has the student fill the holes of what is
 * on screen before more is written. For each token, the writer passed in decides what appears and
 * records its holes in a table, which then goes to the letter fields. The ends-of-words kinds run
 * through the same loop with a writer that first decides whether a token is to be hidden.
 */
#include "shared/engine/MissingLetters.h"

#include "shared/Context.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/engine/WorkAreaRoom.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"
#include "shared/text/LetterMasks.h"
#include "shared/text/Portions.h"

namespace ombi {

namespace {

constexpr int kEndsHolesLimit = 199;

bool IsEndsCandidate(std::string_view w) {
  // The length test comes first, so an empty token never reaches w[0].
  return w.size() >= 2 && !Punctuation.Has(w[0]) && CanBeTyped(w);
}

}  // namespace

// Call this before writing the hole's first character, since the place is read from the cursor at
// once. Append needs a hole opened earlier.
void HoleTable::Open(Context& ctx, std::string text) {
  expected.push_back(std::move(text));
  places.push_back({ctx.Scr().WhereX(), ctx.Scr().WhereY()});
}

RoutineResult RunMissingLetters(Context& ctx, FieldMode mode, const HoleWriter& write) {
  WordTable& t = ctx.text.table;
  HoleTable holes;
  for (int b = 1; b <= t.blockCount; ++b) {
    t.restBlock = t.blocks[b];
    bool room = true;
    // A block without sentences is skipped, title included.
    for (bool first = true; t.restBlock.sentenceCount > 0; first = false) {
      // The rest of a block taller than the work window: on a new screen.
      if (!first) WaitAndClear(ctx);
      WriteTitleWithRoom(ctx, t.titles[b], t.restBlock);
      TakeScreenfulPart(ctx, t.restBlock, t.partBlock);
      // Each screenful starts an empty table, so places from a cleared screen are dropped and the
      // hole count restarts at 0.
      holes = HoleTable{};
      SetColourRole(ctx, kRoleNormal);
      WriteTokens(ctx, t.partBlock, [&](const TokenAt& token) { write(token, b, holes); });
      room = EndRow(ctx);
      HoldCursor(ctx, true);
      ShowMessage(ctx, Cp("Compléter les lettres manquantes               [ENTREE] pour terminer"));
      EnterWorkArea(ctx);
      const LetterFieldSet fields{.blockNumber = b,
                                  .fieldCount = holes.Count(),
                                  .expected = holes.expected,
                                  .places = holes.places,
                                  .mode = mode};
      if (!TakeLetterFields(ctx, fields, HelpCounter(ctx))) return RoutineResult::Abandoned;
    }
    if (b < t.blockCount) {
      // The next block below this one, unless this one reached the bottom.
      HoldCursor(ctx, false);
      if (!room) ClearWorkArea(ctx);
    }
  }
  return RoutineResult::Completed;
}

RoutineResult RunEndsHoles(Context& ctx, const HoleWriter& hide) {
  const int minLength = TakeParameters(ctx).number;
  ReadChoiceLists(ctx, minLength);
  const auto write = [&](const TokenAt& t, int block, HoleTable& holes) {
    // The limit is tested before the word is hidden: at 198 holes, a word that opens two still
    // goes through and leaves 200.
    if (IsEndsCandidate(t.w) && IsChosenToken(ctx, t.w, block, minLength) &&
        holes.Count() < kEndsHolesLimit)
      hide(t, block, holes);
    else
      ctx.Scr().Write(t.w);
  };
  return RunMissingLetters(ctx, FieldMode::kAny, write);
}

}  // namespace ombi
