#pragma once
// The page's words about speech: what ombiweb sends when the program asks
// for speech, and what the page asks of it. No I/O.
//   to the page:   "say r TEXT" / "say d TEXT" (reading, dictation; UTF-8),
//                  "hush", "audio BASE64" (a WAV file the server made)
//   from the page: "audio" (it has no French voice: send the sound instead)
#include <string>
#include <string_view>

#include "shared/platform/SpeechEscape.h"
#include "shared/speech/WavFile.h"

namespace ombi::web {

// The message of a request of the program.
std::string SpeechMessage(const SpeechRequest& r);

// A sound as the page plays it.
std::string AudioMessage(const Sound& sound);

// The page's upgrade target asks for the voice ("/ws?voix=1").
bool VoiceAsked(std::string_view target);

std::string Base64(std::string_view bytes);

}  // namespace ombi::web
