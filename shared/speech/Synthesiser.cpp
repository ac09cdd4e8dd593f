#include "shared/speech/Synthesiser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shared/platform/RuntimeLibrary.h"
#include "shared/speech/SpeechText.h"

#if OMBI_SPEECH
#include <espeak-ng/speak_lib.h>
#endif

namespace ombi {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// What a Synthesise call gathers, passed through the synthesiser as its
// user data.
struct Collector {
  Sound* sound;
  const std::function<void()>* firstSample;
  bool started = false;
};

class SpeakerVoice : public Voice {
 public:
  explicit SpeakerVoice(std::unique_ptr<Synthesiser> s) : synth_(std::move(s)) {}
  void Say(const std::string& text, SpeechPace pace) override { synth_->Play(text, pace); }
  void Hush() override { synth_->Hush(); }

 private:
  std::unique_ptr<Synthesiser> synth_;
};

#if OMBI_SPEECH
// The synthesiser's library, loaded when a program first speaks: linked in,
// it would bring its sound servers' libraries into every program, whether
// it speaks or not (megabytes a pupil on a class server).
struct Espeak {
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
  decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
  decltype(&espeak_Cancel) cancel = nullptr;

  bool whole = false;  // every function found

  // Null when the library or one of its functions is missing.
  static const Espeak* Load() {
    static const Espeak loaded = [] {
      Espeak e;
      RuntimeLibrary lib("libespeak-ng.so.1");
      lib.Take(e.initialize, "espeak_Initialize")
          .Take(e.setVoiceByName, "espeak_SetVoiceByName")
          .Take(e.setSynthCallback, "espeak_SetSynthCallback")
          .Take(e.setParameter, "espeak_SetParameter")
          .Take(e.synth, "espeak_Synth")
          .Take(e.cancel, "espeak_Cancel");
      e.whole = lib.Whole();
      return e;
    }();
    return loaded.whole ? &loaded : nullptr;
  }
};

int TakeSamples(short* wav, int count, espeak_EVENT* events) {
  auto* c = events ? static_cast<Collector*>(events->user_data) : nullptr;
  if (!c || !wav || count <= 0) return 0;
  if (!c->started) {
    c->started = true;
    if (*c->firstSample) (*c->firstSample)();
  }
  c->sound->samples.insert(c->sound->samples.end(), wav, wav + count);
  return 0;
}
#endif

}  // namespace

#if OMBI_SPEECH
bool SpeechBuilt() { return true; }

std::unique_ptr<Synthesiser> Synthesiser::Open(Output output) {
  // The library is made ready once in a process and kept to its end: made
  // ready again after espeak_Terminate it can hang in its next call. Its
  // output is the one the first Open asked for.
  static const struct Library {
    Output output;
    int rate;
  } library = [output] {
    // Samples come in pieces of 20 ms, so that the first one is soon there;
    // playback keeps the synthesiser's own buffer.
    const Espeak* e = Espeak::Load();
    if (!e) return Library{output, 0};
    const espeak_AUDIO_OUTPUT mode =
        output == Output::Speakers ? AUDIO_OUTPUT_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
    int rate = e->initialize(mode, output == Output::Speakers ? 0 : 20, nullptr, 0);
    if (rate > 0 && e->setVoiceByName("fr") != EE_OK) rate = 0;
    if (rate > 0) e->setSynthCallback(TakeSamples);
    return Library{output, rate};
  }();
  if (library.rate <= 0 || library.output != output) return nullptr;
  return std::unique_ptr<Synthesiser>(new Synthesiser(output, library.rate));
}

Synthesiser::~Synthesiser() { Hush(); }

void Synthesiser::Queue(std::string_view cp850, SpeechPace pace, void* collector) {
  const Espeak* e = Espeak::Load();  // loaded: Open made this synthesiser
  const PaceSettings p = PaceOf(pace);
  e->setParameter(espeakRATE, p.wordsPerMinute, 0);
  e->setParameter(espeakWORDGAP, p.wordGap, 0);
  for (const std::string& sentence : SpeechSentences(cp850)) {
    const std::string markup = SentenceMarkup(sentence, p.sentencePauseMs);
    e->synth(markup.c_str(), markup.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML,
             nullptr, collector);
  }
}

Sound Synthesiser::Synthesise(std::string_view cp850, SpeechPace pace,
                              const std::function<void()>& firstSample) {
  Sound sound{.sampleRate = sampleRate_, .samples = {}};
  if (output_ != Output::Samples) return sound;
  Collector c{.sound = &sound, .firstSample = &firstSample};
  Queue(cp850, pace, &c);
  return sound;
}

void Synthesiser::Play(std::string_view cp850, SpeechPace pace) {
  if (output_ == Output::Speakers) Queue(cp850, pace, nullptr);
}

void Synthesiser::Hush() {
  if (output_ == Output::Speakers) Espeak::Load()->cancel();
}
#else
bool SpeechBuilt() { return false; }
std::unique_ptr<Synthesiser> Synthesiser::Open(Output) { return nullptr; }
Synthesiser::~Synthesiser() = default;
void Synthesiser::Queue(std::string_view, SpeechPace, void*) {}
Sound Synthesiser::Synthesise(std::string_view, SpeechPace, const std::function<void()>&) {
  return {};
}
void Synthesiser::Play(std::string_view, SpeechPace) {}
void Synthesiser::Hush() {}
#endif

bool SoundDevicePresent() {
  if (std::getenv("PULSE_SERVER")) return true;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtime = run ? run : "/run/user/" + std::to_string(getuid());
  if (Exists(runtime + "/pulse/native") || Exists(runtime + "/pipewire-0")) return true;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/snd", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

std::unique_ptr<Voice> MakeSpeakerVoice() {
  // Without a device the synthesiser's playback fails with messages on the
  // terminal: it is not even opened.
  if (!SoundDevicePresent()) return nullptr;
  auto synth = Synthesiser::Open(Synthesiser::Output::Speakers);
  if (!synth) return nullptr;
  return std::make_unique<SpeakerVoice>(std::move(synth));
}

}  // namespace ombi
