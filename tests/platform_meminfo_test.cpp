/*
 * Checks that AvailableBytes finds the MemAvailable line in the kernel's memory report and turns
 * its kilobytes into bytes, or gives no value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "shared/platform/MemInfo.h"

namespace ombi {
namespace {

TEST(MemInfo, TheAvailableLineInBytes) {
  struct Case {
    std::string text;
    std::optional<long> bytes;
  };
  // With a 64-bit long, 9007199254740992 still fits, but it is 2 to the 53, and times 1024 it
  // becomes 2 to the 63, one past LONG_MAX.
  const Case cases[] = {
      {"MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    2048 kB\nBuffers: 1 kB\n",
       2048L * 1024},
      {"MemAvailable:\t7 kB", 7L * 1024},                     // last line, no line end
      {"MemFree: 5 kB\n", std::nullopt},                      // older kernels
      {"MemAvailable: kB\n", std::nullopt},                   // no number
      {"XMemAvailable: 5 kB\n", std::nullopt},                // only at a line's start
      {"MemAvailable: 99999999999999999999 kB\n", LONG_MAX},  // capped
      {"MemAvailable: 9007199254740992 kB\n", LONG_MAX},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AvailableBytes(c.text), c.bytes) << c.text;
}

}  // namespace
}  // namespace ombi
