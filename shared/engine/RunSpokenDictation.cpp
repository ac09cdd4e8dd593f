// DICTEE ORALE: each part of the text is said, never shown, and typed in a
// field; checked as DICTEE checks it, and shown after a second wrong check.
#include <string>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/DictationParts.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/LineEnds.h"
#include "shared/text/TextStrings.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kDefaultTimes = 2, kMaxTimes = 3;
constexpr int kFieldRows = 3;  // 232 characters take at most three rows
constexpr int kWrongChecksBeforeModel = 2;

// One part, said and typed until right. False when the pupil escaped.
bool RunPart(Context& ctx, const std::string& title, int times) {
  const TextBlock& part = ctx.text.table.partBlock;
  const Dictionary& d = ctx.text.table.dictionary;
  TextScreen& scr = ctx.Scr();
  ShowMessage(ctx, Cp("Écrire le texte entendu (F1 : l'entendre encore)"));
  ClearWorkArea(ctx);
  WriteAt(ctx, 1, 1, title);
  // The field under the title, a row between; at the top without one.
  const int fieldRow = title.empty() ? 1 : scr.WhereY() + 2;
  const std::string model = BlockToText(part, d);
  for (int i = 0; i < times; ++i) ctx.platform.Speak(model, SpeechPace::Dictation);
  std::string answer;
  int wrong = 0;
  for (bool correct = false; !correct;) {
    const AnswerResult typed = TakeAnswer(ctx,
                                          {.col = 1,
                                           .row = fieldRow,
                                           .maxLength = kPartAnswerMax,
                                           .fieldRole = kRoleNormal,
                                           .exitRole = kRoleNormal,
                                           .helpKind = HelpKind::kNone},
                                          answer, HelpCounter(ctx));
    if (typed.escaped) {
      ctx.platform.Hush();
      return false;
    }
    if (typed.helpUsed) {  // F1: heard once more, for one help
      ctx.platform.Speak(model, SpeechPace::Dictation);
      ++HelpCounter(ctx);
      answer += kCursorMark;  // the typing goes on after what was typed
      continue;
    }
    correct = CheckTypedText(answer, part, d);
    if (correct) break;
    ErrorTone(ctx);
    ++HelpCounter(ctx);
    if (++wrong == kWrongChecksBeforeModel) {
      // The correction: the model written whole under the field.
      ShowBlock(ctx, part, fieldRow + kFieldRows + 1, 1, kModelSpeedQuick);
    }
  }
  return true;
}

}  // namespace

RoutineResult RunSpokenDictation(Context& ctx, ExerciseCounts& counts, RunPlace) {
  int times = TakeParameters(ctx).number;
  if (times < 1) times = kDefaultTimes;
  if (times > kMaxTimes) times = kMaxTimes;
  // Nothing to hear: nothing to write, and nothing counted.
  if (!HasLetters(ctx.text.table) || !VoiceOn(ctx)) return ExerciseImpossible(ctx);
  // Every character is an item, as DICTEE's with an advance of 10.
  constexpr int kLead = 10;
  return PlayDictationParts(ctx, counts, kLead,
                            [&](const std::string& title) { return RunPart(ctx, title, times); });
}

}  // namespace ombi
