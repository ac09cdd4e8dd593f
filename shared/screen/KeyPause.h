#pragma once
// Timed pauses during which keys can arrive: letter-by-letter displays and
// blinking, which a key speeds up or ends.
#include "shared/screen/ScreenUse.h"

namespace ombi {

// Waits ms; keys that arrive meanwhile stay waiting, so that the display
// can read them after its letter.
void PauseLettingKeysIn(ScreenUse use, int ms);

// Waits up to ms, the header clock kept running, until a key is waiting. The
// key is not read: it stays for the next prompt. True when a key is waiting.
bool PauseForKey(ScreenUse use, int ms);

}  // namespace ombi
