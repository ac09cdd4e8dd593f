/*
 * Plays the tones one after another, waiting through each, then silences the speaker.
 */
#include "shared/engine/ErrorTone.h"

#include "shared/Context.h"

namespace ombi {

void ErrorTone(Context& ctx) {
  if (ctx.settings.silentMode) return;
  for (int f = 500; f >= 250; f -= 20) {
    ctx.platform.Tone(f);
    // Grows from 15 to 27.
    ctx.platform.Delay(40 - f / 20);
  }
  ctx.platform.NoTone();
}

}  // namespace ombi
