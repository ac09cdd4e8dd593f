/*
 * Feeds scripted keys and clicks to WaitEvent and TakeWaitingKey and checks the events that come
 * back. The scene body stores its results in variables outside the lambda, and the expectations
 * run after RunScene has returned, when snapshots and mouse call counts are complete. WaitEvent
 * blocks until a key or, unless clicks are turned off, a pressed button, whereas TakeWaitingKey
 * returns at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RunScene;

TEST(WaitEvent, KeysExtendedKeysAndClicksWithTheirCells) {
  std::vector<InputEvent> events;
  ScriptedPlatform p{Script().Type("a").Key("Shift-Tab").Key("F1").Click(30, 12, 2)};
  RunScene(p, {}, [&](Context& ctx) {
    SetWindow(ctx, 11, 3, 70, 20);  // a click's cell is told both ways
    for (int i = 0; i < 4; ++i) events.push_back(WaitEvent(ctx));
  });
  ASSERT_EQ(events.size(), 4u) << p.Report();
  EXPECT_TRUE(events[0].IsKey());
  EXPECT_EQ(events[0].key, 'a');
  EXPECT_EQ(events[1].key, ExtendedKey(scan::kShiftTab));
  EXPECT_EQ(events[1].shift, kLeftShift);
  EXPECT_EQ(events[2].key, ExtendedKey(scan::kF1));
  const InputEvent& c = events[3];
  EXPECT_EQ(c.kind, InputEvent::Kind::Click);
  EXPECT_EQ(c.buttons, 2);
  EXPECT_EQ(c.screenCol, 30);
  EXPECT_EQ(c.screenRow, 12);
  // Window cells count from 1 at the window's corner 11,3: column 30 - 11 + 1 = 20 and row 12 - 3
  // + 1 = 10.
  EXPECT_EQ(c.col, 20);
  EXPECT_EQ(c.row, 10);
  EXPECT_EQ(p.MouseCalls().show, p.MouseCalls().hide);  // the pointer hidden again
}

TEST(WaitEvent, TheKeyboardWinsOverAButtonHeldDown) {
  std::vector<InputEvent> events;
  ScriptedPlatform p{Script().Press(5, 5).Type("x").Release()};
  RunScene(p, {}, [&](Context& ctx) {
    ctx.platform.WaitInput(0);
    ctx.platform.WaitInput(0);  // the button is down and x is waiting
    events.push_back(WaitEvent(ctx));
    events.push_back(WaitEvent(ctx));  // the button is still down
  });
  ASSERT_EQ(events.size(), 2u) << p.Report();
  EXPECT_EQ(events[0].key, 'x');
  EXPECT_EQ(events[1].kind, InputEvent::Kind::Click);
}

TEST(WaitEvent, WithoutClicksOnlyAKeyEndsTheWaitAndNoPointerIsShown) {
  InputEvent e;
  ScriptedPlatform p{Script().Click(10, 10).Key("Enter")};
  RunScene(p, {}, [&](Context& ctx) { e = WaitEvent(ctx, {.clicks = false}); });
  EXPECT_TRUE(e.IsKey());
  EXPECT_EQ(e.key, '\r');
  EXPECT_EQ(p.MouseCalls().show, 0);
  // Without a mouse nothing of it is read.
  ScriptedPlatform q{Script().Key("Esc"), {"C"}};
  RunScene(q, {}, [&](Context& ctx) { e = WaitEvent(ctx); });
  EXPECT_EQ(e.key, 27);
  EXPECT_EQ(q.MouseCalls().Total(), 0);
}

TEST(WaitEvent, TheClockRunsAndTheWaitIsIdle) {
  int waitMs = 0, waits = 0;
  ScriptedPlatform p{Script().Wait(3300).Snap("late").Key("Enter")};
  RunScene(p, {}, [&](Context& ctx) {
    UpdateClock(ctx, true, kClockTimeOfDay);
    waitMs = ClockWaitMs(ctx);
    const int before = p.WaitCount();
    WaitEvent(ctx);
    waits = p.WaitCount() - before;
  });
  ASSERT_EQ(p.Snapshots().size(), 1u) << p.Report();
  EXPECT_EQ(p.Snapshots()[0].Text(72, 1, 8), "10:05:03");
  ASSERT_GT(waitMs, 0);
  // The bound tells an idle wait from polling. With a waitMs of 1000, for example, 3300 / 1000 + 2
  // allows 5 waits; the division rounds down, so the 2 leaves room for a part interval and the
  // final wait.
  EXPECT_LE(waits, 3300 / waitMs + 2);  // one platform wait per redraw at most
  EXPECT_GE(waits, 1);
}

TEST(WaitEvent, TakeWaitingKeyReadsWholeKeysAndGivesNoKeyWhenNone) {
  std::vector<int> keys;
  ScriptedPlatform p{Script().Key("Down")};
  RunScene(p, {}, [&](Context& ctx) {
    keys.push_back(TakeWaitingKey(ctx));  // nothing has arrived yet
    ctx.platform.WaitInput(-1);
    keys.push_back(TakeWaitingKey(ctx));
    // Getting kNoKey here shows that the extended key was taken in one call, with no part left to
    // be read as another key.
    keys.push_back(TakeWaitingKey(ctx));
  });
  EXPECT_EQ(keys, (std::vector<int>{kNoKey, ExtendedKey(scan::kDown), kNoKey}));
}

}  // namespace
}  // namespace ombi
