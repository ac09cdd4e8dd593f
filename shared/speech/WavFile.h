#pragma once
// Samples as a WAV file's bytes (16-bit mono PCM, little-endian), and back.
// No I/O.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

struct Sound {
  int sampleRate = 0;
  std::vector<int16_t> samples;
};

std::string WavBytes(const Sound& sound);

// The sound of a file WavBytes wrote; nullopt for anything else.
std::optional<Sound> ReadWav(std::string_view bytes);

}  // namespace ombi
