#include <gtest/gtest.h>

#include <deque>

#include "shared/answer/TakeAnswer.h"
#include "tests/support/AnswerField.h"

namespace ombi {
namespace {

// Keys that reach the field together, as a paste or a remote terminal sends
// them: once armed, the whole burst is waiting at the program's next wait.
// Script input still arrives during timed pauses, as on a busy program.
class BurstPlatform : public BusyTypingPlatform {
 public:
  BurstPlatform(Script script, std::string burst)
      : BusyTypingPlatform(std::move(script)), burst_(std::move(burst)) {}

  void Arm() { armed_ = true; }

  bool WaitInput(int timeoutMs) override {
    if (armed_) {
      armed_ = false;
      for (char c : burst_) pending_.push_back(static_cast<uint8_t>(c));
      return true;
    }
    if (!pending_.empty()) return true;
    return BusyTypingPlatform::WaitInput(timeoutMs);
  }
  bool KeyWaiting() override { return !pending_.empty() || BusyTypingPlatform::KeyWaiting(); }
  uint8_t ReadKey() override {
    if (pending_.empty()) return BusyTypingPlatform::ReadKey();
    const uint8_t b = pending_.front();
    pending_.pop_front();
    return b;
  }

 private:
  std::string burst_;
  std::deque<uint8_t> pending_;
  bool armed_ = false;
};

struct BurstRun {
  std::string answer;
  AnswerResult flags;
  int bells = 0, pauses = 0;
  bool usedUp = false;
};

BurstRun TypeBurst(std::string burst, Script after, HelpKind helpKind = HelpKind::kNone,
                   int lead = 0) {
  BurstRun r;
  BurstPlatform p(std::move(after), std::move(burst));
  support::RunScene(p, {}, [&](Context& ctx) {
    SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
    ClrScr(ctx);
    WriteAt(ctx, 1, 3, "le chat noir");  // the model a cover hides
    uint16_t counter = 0;
    p.Arm();
    r.flags = TakeAnswer(
        ctx, {.col = 1, .row = 12, .maxLength = 40, .helpKind = helpKind, .coverLead = lead},
        r.answer, counter);
  });
  r.bells = p.Bells();
  r.pauses = static_cast<int>(p.atDelays.size());
  r.usedUp = p.ScriptUsedUp();
  return r;
}

TEST(AnswerBurst, KeysArrivingTogetherAreAllTaken) {
  struct Case {
    const char* name;
    std::string burst, answer;
  };
  const Case cases[] = {
      {"pasted word", "le chat", "le chat"},
      {"extended key inside",
       std::string("ab\0\x4B"
                   "c",
                   5),
       "acb"},  // Left between b and c
      {"Alt letter inside", std::string("t\0\x12t", 4), "t\x82t"},
  };
  for (const Case& c : cases) {
    const BurstRun r = TypeBurst(c.burst, Script().Key("Enter"));
    EXPECT_FALSE(r.usedUp) << c.name;
    EXPECT_EQ(r.answer, c.answer) << c.name;
    EXPECT_TRUE(r.flags.confirmed) << c.name;
    EXPECT_EQ(r.bells, 0) << c.name;
  }
}

TEST(AnswerBurst, AnEnterInsideTheBurstEndsTheField) {
  const BurstRun r = TypeBurst("oui\rnon", Script());
  EXPECT_EQ(r.answer, "oui");
  EXPECT_TRUE(r.flags.confirmed);
}

TEST(AnswerBurst, KeysTypedWhileTheCoverIsDrawnAreStillDropped) {
  // End draws the cover cell by cell up to the end of the text; the z typed
  // during those pauses is dropped, the burst's own keys are not.
  const std::string burst = std::string("abc\0\x47x\0\x4Fy", 9);  // abc Home x End y
  const BurstRun r = TypeBurst(burst, Script().Type("z").Key("Enter"), HelpKind::kCover, 0);
  EXPECT_FALSE(r.usedUp);
  EXPECT_EQ(r.answer, "xabcy");
  EXPECT_TRUE(r.flags.confirmed);
  EXPECT_EQ(r.pauses, 3);
}

}  // namespace
}  // namespace ombi
