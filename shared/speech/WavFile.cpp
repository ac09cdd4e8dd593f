/*
 * Writes and reads one fixed layout: a 44-byte header with the samples straight after it. WavBytes
 * builds it in order through Put, and ReadWav fetches fields through Get at the offsets this order
 * gives, so the two must change together.
 */
#include "shared/speech/WavFile.h"

namespace ombi {
namespace {

constexpr size_t kHeaderBytes = 44;

// Low byte first: 0x1234 in 2 bytes becomes 34 12.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t Get(std::string_view s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}

}  // namespace

std::string WavBytes(const Sound& sound) {
  const auto data = static_cast<uint32_t>(sound.samples.size() * 2);
  const auto rate = static_cast<uint32_t>(sound.sampleRate);
  std::string s = "RIFF";
  // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
  Put(s, 36 + data, 4);
  s += "WAVEfmt ";
  Put(s, 16, 4);  // the format chunk's size
  Put(s, 1, 2);   // PCM
  Put(s, 1, 2);   // mono
  Put(s, rate, 4);
  Put(s, rate * 2, 4);  // bytes a second
  Put(s, 2, 2);         // bytes a frame
  Put(s, 16, 2);        // bits a sample
  s += "data";
  Put(s, data, 4);
  for (const int16_t v : sound.samples) Put(s, static_cast<uint16_t>(v), 2);
  return s;
}

std::optional<Sound> ReadWav(std::string_view b) {
  if (b.size() < kHeaderBytes || b.substr(0, 4) != "RIFF" || b.substr(8, 8) != "WAVEfmt " ||
      Get(b, 20, 2) != 1 || Get(b, 22, 2) != 1 || Get(b, 34, 2) != 16 || b.substr(36, 4) != "data")
    return std::nullopt;
  const uint32_t data = Get(b, 40, 4);
  // The length test above keeps this subtraction from wrapping below zero. Bytes after the stated
  // data are ignored.
  if (data % 2 != 0 || data > b.size() - kHeaderBytes) return std::nullopt;
  Sound s;
  s.sampleRate = static_cast<int>(Get(b, 24, 4));
  for (size_t i = 0; i < data; i += 2)
    s.samples.push_back(static_cast<int16_t>(Get(b, kHeaderBytes + i, 2)));
  return s;
}

}  // namespace ombi
