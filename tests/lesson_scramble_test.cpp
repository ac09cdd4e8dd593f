#include <gtest/gtest.h>

#include <string>

#include "shared/lesson/LessonFileFormat.h"
#include "shared/lesson/Scramble.h"

namespace ombi {
namespace {

std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

TEST(LessonScramble, OneStepScramblesAndUnscrambles) {
  const std::string plain = AllBytes() + AllBytes();
  const std::string stored = ScrambleBytes(plain, kScrambleStart);
  EXPECT_NE(stored, plain);
  EXPECT_EQ(ScrambleBytes(stored, kScrambleStart), plain);
}

TEST(LessonScramble, KeyOfThePositionFollowsTheCounter) {
  // The counter is increased before the byte: the first key uses start + 1.
  const uint16_t start = 0x1234;
  const int key = (kScrambleMultiplier * ((start + 1) & 0xFF) + kScrambleAddend) & 0xFF;
  const std::string stored = ScrambleBytes(std::string(1, 'A'), start);
  EXPECT_EQ(static_cast<uint8_t>(stored[0]), (key - 'A') & 0xFF);
}

TEST(LessonScramble, StartZeroIsPlain) { EXPECT_EQ(ScrambleBytes(AllBytes(), 0), AllBytes()); }

TEST(LessonScramble, ByteAtCounterZeroPassesUnchanged) {
  // From 65534 the counter reaches 65535, then wraps to 0 on the second byte.
  const std::string stored = ScrambleBytes("ab", 65534);
  EXPECT_NE(stored[0], 'a');
  EXPECT_EQ(stored[1], 'b');
  EXPECT_EQ(ScrambleBytes(stored, 65534), "ab");
}

}  // namespace
}  // namespace ombi
