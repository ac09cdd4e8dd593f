// The mouse as the programs read it, from the terminal's SGR reports: every
// press is seen by one look, then its release, however the reports came.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shared/platform/KeyDecoder.h"
#include "shared/platform/MouseLatch.h"

namespace ombi {

// Failures show each look as {buttons at col,row}.
void PrintTo(const MouseState& s, std::ostream* os) {
  *os << "{" << s.buttons << " at " << s.col << "," << s.row << "}";
}

namespace {

constexpr const char* kLook = "look";
constexpr const char* kWait = "wait";  // the program waits for input

struct Case {
  const char* name;
  std::vector<std::string> steps;  // bytes read at once, kLook or kWait
  std::vector<MouseState> seen;    // what each look gave
};

// Feeds the reads to a decoder and the latch, looking where a case says.
std::vector<MouseState> Looks(const std::vector<std::string>& steps) {
  KeyDecoder decoder;
  MouseLatch latch;
  std::vector<MouseState> seen;
  for (const std::string& step : steps) {
    if (step == kLook) {
      const int buttons = latch.Look();
      EXPECT_EQ(buttons, latch.Current().buttons);
      seen.push_back(latch.Current());
      continue;
    }
    if (step == kWait) {
      latch.Waited();
      continue;
    }
    for (const DecodedInput& d : decoder.Feed(step))
      if (d.kind == DecodedInput::Kind::Mouse) latch.Report({d.buttons, d.col, d.row});
  }
  return seen;
}

TEST(MouseLatch, Table) {
  const std::string press = "\x1b[<0;21;3M", release = "\x1b[<0;21;3m";
  const Case cases[] = {
      {"a press and its release in one read: one click at the press",
       {press + release, kLook, kLook, kLook},
       {{1, 21, 3}, {0, 21, 3}, {0, 21, 3}}},
      {"two quick clicks in one read: two clicks, each at its cell; the second after a wait",
       {"\x1b[<0;5;5M\x1b[<0;5;5m\x1b[<0;30;10M\x1b[<0;30;10m", kLook, kLook, kLook, kWait, kLook,
        kLook, kWait, kLook},
       {{1, 5, 5}, {0, 5, 5}, {0, 5, 5}, {1, 30, 10}, {0, 30, 10}, {0, 30, 10}}},
      {"a second click coming while the first is held",
       {"\x1b[<0;5;5M", kLook, "\x1b[<0;5;5m\x1b[<0;6;5M\x1b[<0;6;5m", kWait, kLook, kWait, kLook,
        kWait, kLook, kWait, kLook},
       {{1, 5, 5}, {0, 5, 5}, {1, 6, 5}, {0, 6, 5}, {0, 6, 5}}},
      {"a held button reads as held",
       {press, kLook, kLook, kLook, release, kLook},
       {{1, 21, 3}, {1, 21, 3}, {1, 21, 3}, {0, 21, 3}}},
      {"a drag: the press first, then the latest place, then the release",
       {press + "\x1b[<32;22;3M\x1b[<32;23;4M", kLook, kLook, "\x1b[<32;24;4M", kLook,
        "\x1b[<0;24;4m", kLook},
       {{1, 21, 3}, {1, 23, 4}, {1, 24, 4}, {0, 24, 4}}},
      {"a drag read in one go: the press, then the release where it ended",
       {press + "\x1b[<32;22;3M\x1b[<32;23;4M\x1b[<0;23;4m", kLook, kLook, kLook},
       {{1, 21, 3}, {0, 23, 4}, {0, 23, 4}}},
      {"moves without a button: only the latest place",
       {"\x1b[<35;3;3M\x1b[<35;4;4M\x1b[<35;9;7M", kLook, kLook},
       {{0, 9, 7}, {0, 9, 7}}},
      {"the right button, pressed and released at once",
       {"\x1b[<2;8;2M\x1b[<2;8;2m", kLook, kLook},
       {{2, 8, 2}, {0, 8, 2}}},
      {"a press while another is held, both released at once",
       {press, kLook, "\x1b[<2;21;3M\x1b[<2;21;3m\x1b[<0;21;3m", kLook, kLook, kLook},
       {{1, 21, 3}, {3, 21, 3}, {1, 21, 3}, {0, 21, 3}}},
      {"a click read in two pieces",
       {"\x1b[<0;21", ";3M\x1b[<0;2", "1;3m", kLook, kLook},
       {{1, 21, 3}, {0, 21, 3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Looks(c.steps), c.seen) << c.name;
}

// Nothing unseen makes a wait end at once until the program has looked, so
// a prompt that takes only keys does not spin on a click it never reads.
TEST(MouseLatch, OnlyWhatFollowsASeenChangeIsPending) {
  MouseLatch latch;
  EXPECT_FALSE(latch.Pending());
  EXPECT_TRUE(latch.Report({1, 4, 4}));
  EXPECT_TRUE(latch.Report({0, 4, 4}));
  EXPECT_FALSE(latch.Report({0, 4, 4}));  // the same again changes nothing
  EXPECT_FALSE(latch.Pending());
  EXPECT_EQ(latch.Look(), 1);
  EXPECT_TRUE(latch.Pending());
  EXPECT_EQ(latch.Look(), 0);
  EXPECT_FALSE(latch.Pending());
}

TEST(MouseLatch, AFloodOfClicksIsBoundedAndEndsReleased) {
  MouseLatch latch;
  for (int i = 0; i < 1000; ++i) {
    latch.Report({1, 1 + i % 80, 2});
    latch.Report({0, 1 + i % 80, 2});
  }
  int looks = 0, presses = 0;
  while ((latch.Waited(), latch.Look() != 0) || latch.Pending()) {
    presses += latch.Current().buttons != 0;
    ASSERT_LE(++looks, 2 * static_cast<int>(MouseLatch::kMaxQueued));
  }
  EXPECT_GE(presses, static_cast<int>(MouseLatch::kMaxQueued) / 2 - 1);
  EXPECT_EQ(latch.Current().buttons, 0);
}

TEST(MouseLatch, SetDropsWhatWasQueued) {
  MouseLatch latch;
  latch.Report({1, 4, 4});
  latch.Report({0, 4, 4});
  latch.Set({0, 9, 9});
  EXPECT_FALSE(latch.Pending());
  EXPECT_EQ(latch.Look(), 0);
  EXPECT_EQ(latch.Current(), (MouseState{0, 9, 9}));
}

}  // namespace
}  // namespace ombi
