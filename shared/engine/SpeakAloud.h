#pragma once
// Option V in the exercises: whether a run speaks, and the texts it says.
#include <string>

#include "shared/platform/Voice.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// True when option V is on and speech can be heard. With V but nothing to
// hear, the first call of the program's life shows "Pas de son" as the
// message and waits a second.
bool VoiceOn(Context& ctx);

// Says a text (code page 850) when VoiceOn; nothing otherwise.
void SayAloud(Context& ctx, const std::string& text, SpeechPace pace);

// The text of sentence s of a block, as the screen writes it.
std::string SentenceText(Context& ctx, const TextBlock& block, int s);

}  // namespace ombi
