/*
 * Takes the same answer text again and again until the check accepts it or the student escapes.
 */
#include "shared/engine/AnswerUntilRight.h"

#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"

namespace ombi {

bool AnswerUntilRight(Context& ctx, const FieldSpec& field, std::string& answer,
                      const UntilRight& how) {
  for (;;) {
    const AnswerResult typed = TakeAnswer(ctx, field, answer, HelpCounter(ctx));
    if (typed.escaped) return false;
    const Verdict verdict = how.check(answer);
    if (verdict == Verdict::kRight) return true;
    // Help used on this answer spares it both the extra charge and the tone.
    if (verdict == Verdict::kAgain || typed.helpUsed) continue;
    if (how.chargeWrong) ++HelpCounter(ctx);
    ErrorTone(ctx);
  }
}

}  // namespace ombi
