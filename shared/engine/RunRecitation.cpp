// RECITATION: each part of the text is shown, then erased after a pause that
// grows with its length, and typed again from memory until it is right.
#include <cmath>
#include <string>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/AnswerUntilRight.h"
#include "shared/engine/KindRoutines.h"
#include "shared/screen/KeyPause.h"
#include "shared/screen/Windows.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/LineEnds.h"
#include "shared/text/Portions.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kSpeedSlow = 1;  // 80 ms a letter
constexpr int kEraseMs = 10;   // a blank
constexpr int kMaxAnswer = 232;
constexpr int kLineWidth = 78;

// Blanks up to column 78 when the cursor stands within a line.
void EndLine(Context& ctx) {
  const int x = ctx.Scr().WhereX();
  if (x >= 2 && x <= kLineWidth) ctx.Scr().Write(std::string(kLineWidth + 1 - x, ' '));
}

// One part: shown, left for a while, erased, typed until right and shown
// again in place. False when the student escaped.
bool RunPart(Context& ctx, int len) {
  TextBlock& part = ctx.text.table.partBlock;
  TextScreen& scr = ctx.Scr();
  const int x = scr.WhereX(), y = scr.WhereY();
  ShowBlock(ctx, part, y, x, kSpeedSlow);
  // Where the part's first letter stands: below a title it follows on the
  // next line. The erase and the field start there.
  const int lineEnds = LeadingLineEnds(part, ctx.text.table.dictionary);
  const int col = lineEnds > 0 ? 1 : x, row = y + lineEnds;
  // Every cell of the text is erased, the blanks between its words too, and
  // none of the empty cells before it.
  const int cells = (scr.WhereY() - row) * kLineWidth + scr.WhereX() - col;
  EndLine(ctx);
  PauseLettingKeysIn(ctx, static_cast<int>(std::lround(std::sqrt(len))) * 100);
  scr.GotoXY(col, row);
  for (int k = 0; k < cells; ++k) {
    scr.Write(' ');
    PauseLettingKeysIn(ctx, kEraseMs);
  }
  std::string answer;
  const auto check = [&](std::string& typed) {
    return CheckTypedText(typed, part, ctx.text.table.dictionary) ? Verdict::kRight
                                                                  : Verdict::kWrong;
  };
  if (!AnswerUntilRight(ctx,
                        {.col = col,
                         .row = row,
                         .maxLength = kMaxAnswer,
                         .fieldRole = kRoleNormal,
                         .exitRole = kRoleNormal,
                         .helpKind = HelpKind::kPart,
                         .block = &part},
                        answer, {.check = check}))
    return false;
  ShowBlock(ctx, part, y, x, kSpeedInstant);
  return true;
}

}  // namespace

RoutineResult RunRecitation(Context& ctx, ExerciseCounts& counts, RunPlace) {
  WordTable& t = ctx.text.table;
  if (!HasLetters(t)) return ExerciseImpossible(ctx);  // nothing to recite

  ClearWorkArea(ctx);
  TextScreen& scr = ctx.Scr();
  for (int b = 1; b <= t.blockCount; ++b) {
    scr.Write(t.titles[b]);
    t.restBlock = t.blocks[b];
    while (t.restBlock.sentenceCount > 0) {
      const std::string glued = TakeBlockPart(t.restBlock, t.partBlock, t.dictionary);
      const int len = static_cast<int>(glued.size());
      counts.Add(len / 2, 2 * len);
      if (len == 0) {  // only line ends: drawn, nothing to type
        ShowBlock(ctx, t.partBlock, scr.WhereY(), scr.WhereX(), kSpeedInstant);
        continue;
      }
      if (!RunPart(ctx, len)) return RoutineResult::Abandoned;
    }
    EndLine(ctx);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
