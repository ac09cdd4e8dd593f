#pragma once
// Timed pauses during which keys can arrive: letter-by-letter displays and
// blinking, which a key speeds up or ends.

namespace ombi {

struct Context;

// Waits ms; keys that arrive meanwhile stay waiting, so that the display
// can read them after its letter.
void PauseLettingKeysIn(Context& ctx, int ms);

// Waits up to ms, the header clock kept running, until a key is waiting. The
// key is not read: it stays for the next prompt. True when a key is waiting.
bool PauseForKey(Context& ctx, int ms);

}  // namespace ombi
