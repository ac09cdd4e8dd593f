#pragma once
// The body scramble step: one routine turns plain bytes into stored ones and
// stored bytes back into plain ones.
#include <cstdint>
#include <string>

namespace ombi {

class ScrambleStep {
 public:
  // A start of 0 switches scrambling off: bytes pass unchanged.
  explicit ScrambleStep(uint16_t start) : counter_(start), on_(start != 0) {}

  // Passes the next byte of the body through the step.
  uint8_t Apply(uint8_t byte);
  char Apply(char byte) { return static_cast<char>(Apply(static_cast<uint8_t>(byte))); }

 private:
  uint16_t counter_;
  bool on_;
};

// Passes a whole run of bytes through a fresh step.
std::string ScrambleBytes(std::string bytes, uint16_t start);

}  // namespace ombi
