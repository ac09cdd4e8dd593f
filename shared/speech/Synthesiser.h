#pragma once
// espeak-ng in this process, with its French voice: a text's sound as
// samples, or said through the machine's sound server by espeak-ng's own
// playback. The library holds one instance per process: a process speaks
// through one output, the one it first opened, and what one Synthesiser
// queues the others share. Built without espeak-ng, none opens.
#include <functional>
#include <memory>
#include <string_view>

#include "shared/platform/Voice.h"
#include "shared/speech/WavFile.h"

namespace ombi {

class Synthesiser {
 public:
  enum class Output { Samples, Speakers };

  // nullptr when the synthesiser or its French voice is missing, or when the
  // process opened the other output before.
  static std::unique_ptr<Synthesiser> Open(Output output);
  ~Synthesiser();
  Synthesiser(const Synthesiser&) = delete;
  Synthesiser& operator=(const Synthesiser&) = delete;

  int SampleRate() const { return sampleRate_; }

  // Samples: the text (code page 850) said sentence by sentence, each with
  // its pause after it; firstSample runs when the first sample is made.
  Sound Synthesise(std::string_view cp850, SpeechPace pace,
                   const std::function<void()>& firstSample = {});

  // Speakers: queues the text's sentences after what is being said.
  void Play(std::string_view cp850, SpeechPace pace);
  // Speakers: stops what is being said and drops what waits.
  void Hush();

 private:
  Synthesiser(Output output, int sampleRate) : output_(output), sampleRate_(sampleRate) {}
  // Sets the pace and hands every sentence to the synthesiser.
  void Queue(std::string_view cp850, SpeechPace pace, void* collector);

  Output output_;
  int sampleRate_;
};

// True when this build has the synthesiser.
bool SpeechBuilt();

// Whether espeak-ng's playback has somewhere to play: a sound server's
// socket or a sound card's playback device.
bool SoundDevicePresent();

// The terminal programs' voice (a VoiceMaker): nullptr without a sound
// device or a synthesiser.
std::unique_ptr<Voice> MakeSpeakerVoice();

}  // namespace ombi
