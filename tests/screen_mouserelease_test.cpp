#include <gtest/gtest.h>

#include <string>

#include "shared/answer/TakeAnswer.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RunScene;

// A key typed while a mouse button is held: the wait for the release sleeps
// until the release, and the key is still there afterwards, kept for the
// next prompt even when that prompt drops the keys typed while it was busy.
TEST(MouseRelease, AKeyTypedWhileTheButtonIsHeldDoesNotEndTheWait) {
  long releasedAt = -1;
  bool keyLeft = false;
  ScriptedPlatform p{Script().Press(5, 5).Type("k").Wait(1000).Release()};
  const int code = RunScene(p, {}, [&](Context& ctx) {
    p.WaitInput(-1);  // the press
    p.WaitInput(-1);  // the k
    WaitMouseReleased(ctx);
    releasedAt = p.ElapsedMs();
    DropWaitingKeys(ctx);
    keyLeft = KeyWaiting(ctx) && TakeWaitingKey(ctx) == 'k';
  });
  EXPECT_EQ(code, 0) << p.Report();
  EXPECT_GE(releasedAt, 1000);
  EXPECT_TRUE(keyLeft);
  EXPECT_LT(p.WaitCount(), 20);
}

TEST(MouseRelease, AClickInAFieldWithAKeyTypedMeanwhileEndsNormally) {
  std::string answer = "abcdef";
  ScriptedPlatform p{Script().Press(3, 5).Type("x").Release().Type("Y").Key("Enter")};
  const int code = RunScene(
      p, {}, [&](Context& ctx) { TakeAnswer(ctx, {.col = 1, .row = 5, .maxLength = 20}, answer); });
  EXPECT_EQ(code, 0) << p.Report();
  // The x typed while the button was held comes after the click, in order.
  EXPECT_EQ(answer, "abxYcdef");
}

// The headless platform stops a loop of waits that end at once on a key that
// nobody reads, as it stops a loop that never waits.
TEST(SpinGuard, WaitsThatEndAtOnceOnAnUnreadKeyAreALoop) {
  ScriptedPlatform p(Script().Type("a"));
  const int code = p.Run([](Platform& pl) {
    for (;;) pl.WaitInput(200);
    return 0;
  });
  EXPECT_EQ(code, -2);
  EXPECT_NE(p.Report().find("never reads"), std::string::npos) << p.Report();
  // Reading the key between waits is no loop: the run ends with the script.
  ScriptedPlatform q(Script().Type("abc"));
  const int used = q.Run([](Platform& pl) {
    for (;;) {
      pl.WaitInput(200);
      if (pl.KeyWaiting()) pl.ReadKey();
    }
    return 0;
  });
  EXPECT_EQ(used, -1);
  EXPECT_TRUE(q.ScriptUsedUp());
}

TEST(SpinGuard, WaitMouseIsNotEndedByKeys) {
  bool pressed = false;
  long at = 0;
  ScriptedPlatform p(Script().Type("a").Wait(500).Press(2, 2));
  p.Run([&](Platform& pl) {
    pl.WaitInput(-1);  // the a
    pressed = pl.WaitMouse(2000) && pl.MouseButtons() == 1;
    at = p.ElapsedMs();
    return 0;
  });
  EXPECT_TRUE(pressed);
  EXPECT_EQ(at, 500);
  EXPECT_TRUE(p.KeyWaiting());
}

}  // namespace
}  // namespace ombi
