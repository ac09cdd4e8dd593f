/*
 * Subtracts bytes from a counter-made key, which undoes itself when repeated from the same start.
 */
#include "shared/lesson/Scramble.h"

#include "shared/lesson/LessonFileFormat.h"

namespace ombi {

uint8_t ScrambleStep::Apply(uint8_t byte) {
  if (!on_) return byte;
  ++counter_;  // wraps from 65535 to 0
  if (counter_ == 0) return byte;
  const int key = (kScrambleMultiplier * (counter_ & 0xFF) + kScrambleAddend) & 0xFF;
  // With key 171, 65 is stored as 106, and 171 - 106 gives 65 again.
  return static_cast<uint8_t>((key - byte) & 0xFF);
}

std::string ScrambleBytes(std::string bytes, uint16_t start) {
  ScrambleStep step(start);
  for (char& c : bytes) c = step.Apply(c);
  return bytes;
}

}  // namespace ombi
