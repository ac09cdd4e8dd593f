// How script waits meet snapshots and delays on the headless platform.
#include <gtest/gtest.h>

#include <string>

#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

// Shows the virtual time at the top left every 100 ms until a key comes.
int Animate(Platform& pl) {
  for (int t = 0;; t += 100) {
    pl.Screen().GotoXY(1, 1);
    pl.Screen().Write(std::to_string(t) + "    ");
    if (pl.WaitInput(100)) break;
  }
  return pl.ReadKey();
}

TEST(ScriptWaits, SnapshotAfterAWaitShowsTheScreenOnceItPassed) {
  ScriptedPlatform p(Script().Snap("start").Wait(500).Snap("later").Key("Esc"));
  EXPECT_EQ(p.Run(Animate), 27);
  ASSERT_EQ(p.Snapshots().size(), 2u);
  EXPECT_EQ(p.Snapshots()[0].atMs, 0);
  EXPECT_EQ(p.Snapshots()[0].Text(1, 1, 4), "0   ");
  EXPECT_EQ(p.Snapshots()[1].atMs, 500);
  EXPECT_EQ(p.Snapshots()[1].Text(1, 1, 4), "400 ");  // what shows at 500 ms
}

TEST(ScriptWaits, SnapshotAfterAWaitWhileTheProgramWaitsForEver) {
  ScriptedPlatform p(Script().Wait(2000).Snap().Key("Enter"));
  p.Run([](Platform& pl) {
    pl.Screen().Write("x");
    return static_cast<int>(pl.ReadKey());
  });
  ASSERT_EQ(p.Snapshots().size(), 1u);
  EXPECT_EQ(p.Snapshots()[0].atMs, 2000);
  EXPECT_EQ(p.Snapshots()[0].Char(1, 1), 'x');
  EXPECT_EQ(p.ExitCode(), 13);
}

// Delays deliver no keys: a loop of delays that never waits is stopped with
// a report instead of running for ever.
TEST(ScriptWaits, LoopOfDelaysThatNeverWaitsIsStopped) {
  for (int ms : {0, 10}) {
    ScriptedPlatform p(Script().Key("Enter"));
    p.Run([ms](Platform& pl) {
      while (!pl.KeyWaiting()) pl.Delay(ms);
      return 0;
    });
    EXPECT_EQ(p.ExitCode(), -2) << ms;
    EXPECT_FALSE(p.Report().empty());
  }
}

TEST(ScriptWaits, DelaysBetweenWaitsAreNoSpin) {
  ScriptedPlatform p(Script().Wait(100).Key("Enter"));
  p.Run([](Platform& pl) {
    for (int i = 0; i < 1000; ++i) {
      pl.Delay(1);
      if (pl.KeyWaiting()) return 1;
    }
    return static_cast<int>(pl.ReadKey());
  });
  EXPECT_EQ(p.ExitCode(), 13);
  EXPECT_EQ(p.ElapsedMs(), 1100);  // the wait counts from when the program waits
}

}  // namespace
}  // namespace ombi
