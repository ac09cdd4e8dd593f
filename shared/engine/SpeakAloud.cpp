/*
 * Lets speech through only when the option is on and the platform can speak, tested afresh at each
 * call.
 */
#include "shared/engine/SpeakAloud.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"
#include "shared/text/TextStrings.h"

namespace ombi {

bool VoiceOn(Context& ctx) {
  if (!ctx.settings.voice) return false;
  if (ctx.platform.CanSpeak()) return true;
  if (!ctx.engine.noSoundShown) {
    // While this stays set, later calls without sound skip the message and its wait.
    ctx.engine.noSoundShown = true;
    // Left standing until the exercise writes its own message.
    ShowMessage(ctx, "Pas de son");
    ctx.platform.Delay(1000);
  }
  return false;
}

void SayAloud(Context& ctx, const std::string& text, SpeechPace pace) {
  if (VoiceOn(ctx)) ctx.platform.Speak(text, pace);
}

std::string SentenceText(Context& ctx, const TextBlock& block, int s) {
  // Sentence s, counted from 1, is copied alone into slot 1 because BlockToText takes a whole
  // block.
  TextBlock one;
  one.sentenceCount = 1;
  one.sentences[1] = block.sentences[s];
  return BlockToText(one, ctx.text.table.dictionary);
}

}  // namespace ombi
