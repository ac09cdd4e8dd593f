/*
 * Checks the headless platform, where a Script queues keys, waits, clicks and snapshots, and Run
 * hands them to a program as it waits for input. Time is virtual, so results are exact. ExitCode
 * is the program's own code, -1 when a read finds the script used up, or -2 when the program polls
 * without ever waiting.
 */
#include <gtest/gtest.h>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

TEST(ScriptedPlatform, DeliversKeysOnlyWhenTheProgramWaits) {
  ScriptedPlatform p(Script().Type("ab").Key("F1"));
  std::string got;
  p.Run([&](Platform& pl) {
    EXPECT_FALSE(pl.KeyWaiting());
    for (int i = 0; i < 4; ++i) got += static_cast<char>(pl.ReadKey());
    pl.ReadKey();  // the script is used up here
    return 0;
  });
  // F1 takes two reads, a zero byte and 59, which is the semicolon. The length keeps that zero in
  // the string.
  EXPECT_EQ(got, std::string("ab\0;", 4));
  EXPECT_TRUE(p.ScriptUsedUp());
  EXPECT_EQ(p.ExitCode(), -1);
}

TEST(ScriptedPlatform, WaitsAdvanceTheVirtualClock) {
  ScriptedPlatform p(Script().Wait(1500).Key("Enter"));
  p.Run([&](Platform& pl) {
    // The key is due at 1500 ms, so this wait runs its full 1000 and the next ends after 500.
    EXPECT_FALSE(pl.WaitInput(1000));
    EXPECT_EQ(pl.Now().second, 1);
    EXPECT_TRUE(pl.WaitInput(1000));
    EXPECT_EQ(pl.Now().second, 1);
    EXPECT_EQ(pl.Now().hundredth, 50);
    EXPECT_EQ(pl.ReadKey(), 13);
    pl.Exit(3);
    return 0;
  });
  EXPECT_TRUE(p.Exited());
  EXPECT_EQ(p.ExitCode(), 3);
}

TEST(ScriptedPlatform, SnapshotIsTakenAtTheNextWait) {
  ScriptedPlatform p(Script().Key("Enter").Snap("after").Key("Esc"));
  p.Run([&](Platform& pl) {
    pl.ReadKey();
    pl.Screen().GotoXY(3, 2);
    pl.Screen().Write(Cp("é\x01"));
    pl.ReadKey();
    return 0;
  });
  ASSERT_EQ(p.Snapshots().size(), 1u);
  EXPECT_EQ(p.Snapshots()[0].label, "after");
  EXPECT_EQ(p.Snapshots()[0].Text(3, 2, 2), "é☺");
  EXPECT_EQ(p.Snapshots()[0].Char(3, 2), 130);
}

TEST(ScriptedPlatform, MouseClickIsPressThenRelease) {
  ScriptedPlatform p(Script().Click(65, 23));
  p.Run([&](Platform& pl) {
    EXPECT_TRUE(pl.WaitInput(-1));
    EXPECT_EQ(pl.MouseButtons(), 1);
    // Positions are in units of 8 per cell, counted from 0.
    EXPECT_EQ(pl.MouseX(), 64 * 8);
    EXPECT_EQ(pl.MouseY(), 22 * 8);
    EXPECT_TRUE(pl.WaitInput(-1));
    EXPECT_EQ(pl.MouseButtons(), 0);
    return 0;
  });
  EXPECT_EQ(p.ExitCode(), 0);
}

TEST(ScriptedPlatform, ParsedScriptMatchesBuilder) {
  const Script s = Script::Parse("type:a\\sb Alt-E Ctrl-Home click:3,4 wait:20 snap:x");
  // Six words give seven events because a click is a press and a release.
  ASSERT_EQ(s.Events().size(), 7u);
  EXPECT_EQ(s.Events()[0].bytes, "a b");
  EXPECT_EQ(s.Events()[1].bytes, std::string("\0\x12", 2));
  EXPECT_EQ(s.Events()[2].bytes, std::string("\0\x77", 2));
  EXPECT_EQ(s.Events()[6].label, "x");
}

TEST(ScriptedPlatform, ProgramThatSpinsIsStopped) {
  ScriptedPlatform p(Script().Key("Enter"));
  p.Run([&](Platform& pl) {
    while (!pl.KeyWaiting()) {
    }
    return 0;
  });
  EXPECT_EQ(p.ExitCode(), -2);
}

}  // namespace
}  // namespace ombi
