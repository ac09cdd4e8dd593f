#pragma once
// What the platform needs of a speech synthesiser, so that the terminal can
// speak without the platform knowing the synthesiser: the program's main
// hands the terminal a VoiceMaker.
#include <memory>
#include <string>

namespace ombi {

// How fast and with what pauses a text is said: reading aloud, or a
// dictation's parts, slower still.
enum class SpeechPace { Reading, Dictation };

class Voice {
 public:
  virtual ~Voice() = default;
  // Queues the text (code page 850) after what is being said; returns at once.
  virtual void Say(const std::string& text, SpeechPace pace) = 0;
  virtual void Hush() = 0;
};

// Makes the voice, or gives nullptr when none can be heard (no synthesiser,
// no French voice, no sound device).
using VoiceMaker = std::unique_ptr<Voice> (*)();

}  // namespace ombi
