// MOTS COLLES: the text is shown part by part with the blanks between its
// words taken out; the student puts them back and confirms with Enter.
#include <string>
#include <utility>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/AnswerUntilRight.h"
#include "shared/engine/KindRoutines.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/KeyPause.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/LineEnds.h"
#include "shared/text/Portions.h"
#include "shared/text/WrapVariant.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kLetterMs = 40;

// Both instructions end with the same words at the same place.
std::string Instruction(bool mouse) {
  if (mouse) return "Cliquer entre les mots" + std::string(33, ' ') + "puis  [ENTREE]";
  return "Appuyer sur la barre d'espace entre les mots" + std::string(11, ' ') + "puis  [ENTREE]";
}

// Writes the glued text letter by letter. A key skips the wait of its
// letter; Escape writes the rest at once.
void TypeOut(Context& ctx, const std::string& glued) {
  bool fast = false;
  for (const char c : glued) {
    ctx.Scr().Write(c);
    if (fast) continue;
    UpdateClock(ctx, false, kClockKeep);
    const int key = TakeWaitingKey(ctx);
    if (key == key::kEsc)
      fast = true;
    else if (key == kNoKey)
      PauseLettingKeysIn(ctx, kLetterMs);
  }
}

// Checks the answer as typed and with a blank added at the screen-line ends
// it crosses. True when one reading is right; otherwise the answer becomes
// the reading whose error mark stands furthest on (the first tried on a tie),
// its mark before a blank that precedes it.
bool CheckAnswer(Context& ctx, std::string& answer, const TextBlock& part, int startCol) {
  const Dictionary& d = ctx.text.table.dictionary;
  std::string variant, kept;
  size_t keptMark = 0;
  while (NextWrapVariant(ctx, answer, variant, startCol)) {
    std::string checked = variant;
    if (CheckTypedText(checked, part, d)) return true;
    const size_t mark = checked.find(kErrorMark);
    if (kept.empty() || (mark != std::string::npos && mark > keptMark)) {
      kept = checked;
      keptMark = mark;
    }
  }
  if (kept.empty()) return false;
  if (keptMark != std::string::npos && keptMark > 0 && kept[keptMark - 1] == ' ')
    std::swap(kept[keptMark - 1], kept[keptMark]);
  answer = kept;
  return false;
}

// One part: typed out glued, then corrected by the student until right, then
// drawn as it stands in the text. False when the student escaped.
bool RunPart(Context& ctx, ExerciseCounts& counts, int b, std::string glued) {
  TextBlock& part = ctx.text.table.partBlock;
  const Dictionary& d = ctx.text.table.dictionary;
  TextScreen& scr = ctx.Scr();
  const int drawCol = scr.WhereX(), drawRow = scr.WhereY();
  // A part that starts with a line end (the text after a title) is drawn
  // from the next line: its glued text starts there too, not after the title.
  const CodedSentence& first = part.sentences[1];
  if (first.wordCount > 0 && d.Word(first.codes[1]).empty() && drawCol > 1) {
    scr.ClrEol();
    scr.Write("\r\n");
  }
  const int col = scr.WhereX(), row = scr.WhereY();
  TypeOut(ctx, glued);
  const int len = static_cast<int>(glued.size());
  counts.Add(len / 6, len);
  const auto check = [&](std::string& typed) {
    return CheckAnswer(ctx, typed, part, col) ? Verdict::kRight : Verdict::kWrong;
  };
  if (!glued.empty() && !AnswerUntilRight(ctx,
                                          {.col = col,
                                           .row = row,
                                           .maxLength = kPartLimit,
                                           .mode = FieldMode::kBlanks,
                                           .fieldRole = kRoleNormal,
                                           .exitRole = kRoleNormal,
                                           .helpKind = HelpKind::kPartRun,
                                           .blockNumber = b,
                                           .block = &part},
                                          glued, {.check = check, .chargeWrong = true}))
    return false;
  ShowBlock(ctx, part, drawRow, drawCol, kSpeedInstant);
  return true;
}

}  // namespace

RoutineResult RunGluedWords(Context& ctx, ExerciseCounts& counts, RunPlace) {
  WordTable& t = ctx.text.table;
  if (!HasLetters(t)) return ExerciseImpossible(ctx);  // nothing to split

  ShowMessage(ctx, Instruction(MouseInUse(ctx)));
  EnterWorkArea(ctx);
  TextScreen& scr = ctx.Scr();
  for (int b = 1; b <= t.blockCount; ++b) {
    scr.Write(t.titles[b]);
    t.restBlock = t.blocks[b];
    while (t.restBlock.sentenceCount > 0) {
      std::string glued = TakeBlockPart(t.restBlock, t.partBlock, t.dictionary);
      if (!RunPart(ctx, counts, b, std::move(glued))) return RoutineResult::Abandoned;
    }
    // The next block starts on a new line.
    const int x = scr.WhereX();
    if (x >= 2 && x <= 78) scr.Write(std::string(79 - x, ' '));
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
