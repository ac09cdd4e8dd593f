// MOTS NOUVEAUX: each new word of the exercise's lines is shown with its
// number and typed three times correctly under it.
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/NumberText.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kTypings = 3;
constexpr int kWindowRows = 19;  // rows of the work window
constexpr int kLastLabelRow = 15;

// Scrolls the work window up by rows lines.
void ScrollUp(Context& ctx, int rows) {
  GotoXY(ctx, 1, kWindowRows);
  for (int i = 0; i < rows; ++i) Write(ctx, "\r\n");
}

}  // namespace

RoutineResult RunNewWords(Context& ctx, ExerciseCounts& counts, RunPlace) {
  std::vector<std::string> words;
  ReadWordLines(ctx, words);
  const int n = static_cast<int>(words.size());
  counts.itemCount = static_cast<int16_t>(n);
  counts.timeAllowance = static_cast<int16_t>(25 * n);
  if (n == 0) return ExerciseImpossible(ctx);  // nothing to type

  ShowMessage(ctx, "Taper 3 fois chaque mot nouveau. ");
  ClearWorkArea(ctx);
  int r = 1;
  for (int i = 1; i <= n; ++i) {
    const std::string& word = words[i - 1];
    if (r > kLastLabelRow) {
      ScrollUp(ctx, 2);
      r -= 2;
    }
    // From the eighth word on, two rows are not enough to keep the field
    // inside the window: scroll once more, so every later label stands on
    // row 18 with its field on the last row.
    if (r + 4 > kWindowRows) {
      ScrollUp(ctx, r + 4 - kWindowRows);
      r = kWindowRows - 4;
    }
    GotoXY(ctx, 1, r + 3);
    Write(ctx, Cp("Mot nouveau n°") + RightAligned(i, 2) + " : ");
    const int col = ctx.Scr().WhereX();
    r = ctx.Scr().WhereY();
    Write(ctx, word);

    const int len = static_cast<int>(word.size());
    for (int right = 0; right < kTypings;) {
      std::string answer(len, '*');
      const AnswerResult typed =
          TakeAnswer(ctx,
                     {.col = col,
                      .row = r + 1,
                      .maxLength = len,
                      .fill = '*',
                      .fieldRole = kRoleInverse,
                      .exitRole = kRoleHighlight,
                      .fixed = true,
                      .blankInFixed = true,  // "pomme de terre" is typed whole
                      .helpKind = HelpKind::kNone},
                     answer, HelpCounter(ctx));
      if (typed.escaped) return RoutineResult::Abandoned;
      if (answer == word)
        ++right;
      else
        ErrorTone(ctx);
    }
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
