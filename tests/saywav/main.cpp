// Says a French text into a WAV file, in a process of its own, so that the
// synthesiser starts each text from the same state: ombi_saywav FILE TEXT
// (TEXT in UTF-8). Exit code 1 without the synthesiser, 2 on a bad call.
#include <fstream>

#include "shared/platform/Cp850.h"
#include "shared/speech/Synthesiser.h"
#include "shared/speech/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const auto synth = ombi::Synthesiser::Open(ombi::Synthesiser::Output::Samples);
  if (!synth) return 1;
  std::ofstream out(argv[1], std::ios::binary);
  out << ombi::WavBytes(synth->Synthesise(ombi::Cp(argv[2]), ombi::SpeechPace::Reading));
  return out.good() ? 0 : 2;
}
