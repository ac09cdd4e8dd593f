// Time from a request for speech to its first audio sample on this machine
// (goal: under 150 ms for a sentence), with the synthesiser made ready once
// and every request after it; and the time to make a sentence's whole sound
// against the time it lasts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/speech/Synthesiser.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

int main() {
  using namespace ombi;
  if (!SpeechBuilt()) {
    std::printf("speech: built without espeak-ng, nothing to measure\n");
    return 0;
  }
  const auto openStart = Clock::now();
  const auto synth = Synthesiser::Open(Synthesiser::Output::Samples);
  const double openMs = MsSince(openStart);
  if (!synth) {
    std::printf("speech: espeak-ng or its French voice is missing\n");
    return 1;
  }
  const std::vector<std::string> sentences = {
      "Le chat dort sur le tapis.",
      "Il était une fois une petite fille de village, la plus jolie qu'on eût su voir.",
      "Est-ce assez ? dites-moi ; n'y suis-je point encore ?",
      "Les élèves écrivent la dictée sans regarder le texte.",
  };
  std::vector<double> first, whole, lasting;
  for (int round = 0; round < 5; ++round) {
    for (const std::string& s : sentences) {
      for (const SpeechPace pace : {SpeechPace::Reading, SpeechPace::Dictation}) {
        const auto start = Clock::now();
        double firstMs = -1;
        const Sound sound = synth->Synthesise(Cp(s), pace, [&] { firstMs = MsSince(start); });
        whole.push_back(MsSince(start));
        first.push_back(firstMs);
        lasting.push_back(1000.0 * sound.samples.size() / sound.sampleRate);
      }
    }
  }
  std::sort(first.begin(), first.end());
  const double wholeMs = [&] {
    double t = 0;
    for (double w : whole) t += w;
    return t;
  }();
  double soundMs = 0;
  for (double l : lasting) soundMs += l;
  std::printf("speech: synthesiser ready in %.1f ms (once a process)\n", openMs);
  std::printf(
      "speech: request to first sample, %zu sentences: median %.2f ms, worst %.2f ms "
      "(goal under 150 ms)\n",
      first.size(), first[first.size() / 2], first.back());
  std::printf("speech: whole sounds made in %.0f ms for %.0f ms of speech (%.0f times real time)\n",
              wholeMs, soundMs, soundMs / wholeMs);
  return first.back() < 150 ? 0 : 1;
}
