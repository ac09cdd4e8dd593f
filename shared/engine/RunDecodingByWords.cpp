// M: DECRYPTAGE 1. The chosen words of each block are written in a secret
// alphabet; the student types words of the text, which are uncovered with
// their letters everywhere, and the key below the text fills as letters
// become known.
#include <string>

#include "shared/Context.h"
#include "shared/engine/CodedText.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kKeyLower = 17, kKeyUpper = 18, kKeyCodes = 19;

// The key: the alphabet in both cases above the code of every letter found.
// A text that reaches the key's first row keeps it: the capitals still name
// the letters.
void DrawDecodedKey(Context& ctx, const std::string& decodedKey, const BlockPlace& place) {
  EnterWorkArea(ctx);
  TextScreen& scr = ctx.Scr();
  SetColourRole(ctx, kRoleNormal);
  scr.GotoXY(15, kKeyCodes);
  scr.Write(std::string(57, ' '));
  for (int n = 1; n <= 26; ++n) {
    const int col = 2 * n + 15;
    SetColourRole(ctx, kRoleNormal);
    if (place.lastRow < kKeyLower) {
      scr.GotoXY(col, kKeyLower);
      scr.Write(std::string(1, static_cast<char>('a' + n - 1)));
    }
    scr.GotoXY(col, kKeyUpper);
    scr.Write(std::string(1, static_cast<char>('A' + n - 1)));
    if (decodedKey[n - 1] != ' ') {
      SetColourRole(ctx, kRoleHighlight);
      scr.GotoXY(col, kKeyCodes);
      scr.Write(std::string(1, decodedKey[n - 1]));
    }
  }
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace

RoutineResult RunDecodingByWords(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const int minLength = TakeParameters(ctx).number;
  ReadChoiceLists(ctx, minLength);
  const std::string symbols = CodeSymbols(CodeSymbolSet::Words);
  for (int b = 1; b <= ctx.text.table.blockCount; ++b) {
    const std::string code = DrawCodeOfLetter(ctx, symbols);
    BuildWorkingText(ctx, b, [&](const std::string& w) {
      if (!IsChosenToken(ctx, w, b, minLength)) return w;
      int letters = 0;
      std::string coded = EncodeWord(w, code, letters);
      counts.itemCount += static_cast<int16_t>(letters);
      counts.timeAllowance += static_cast<int16_t>(2 * letters);
      return coded;
    });
    BlockPlace place;
    if (!PlaceBlock(ctx, b, kLastCodedRow, place, TextLayout::Block))
      return ExerciseImpossible(ctx);
    std::string decodedKey(26, ' ');
    const WordTyping how{.help = HelpKind::kRevealLetter,
                         .revealLetters = true,
                         .recordCodes = true,
                         .codeAlphabet = code,
                         .codeTable = &decodedKey};
    const bool found = TypeWordsUntilFound(ctx, b, how, [&] {
      DrawDecodedKey(ctx, decodedKey, place);
      WriteCodedText(ctx, b, place, code);
    });
    if (!found) return RoutineResult::Abandoned;
    DrawDecodedKey(ctx, decodedKey, place);
    ShowFoundBlock(ctx, b, place);
    WaitBeforeNextBlock(ctx, b);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
