/*
 * Checks the start-up options, the windows and frames, the menus, the clock and the saved text
 * screen without a real terminal. Most tests hand RunKit a script of keys, clicks and pauses
 * together with a body. The body calls the screen routines through the context, and the test reads
 * the platform's cells, attributes, call counts and simulated time. Script steps are used up as
 * the code under test waits, so their order has to match the order of the waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/ScreenSave.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Runs a body with a fresh context on a scripted platform.
template <typename F>
std::unique_ptr<ScriptedPlatform> RunKit(Script script, F body,
                                         std::vector<std::string> args = {}) {
  // The platform is returned so that a test can still read the screen, the exit code and the
  // counts after the scene is over. When the start-up refuses the arguments the body is not called
  // at all.
  auto p = std::make_unique<ScriptedPlatform>(std::move(script), std::move(args));
  support::RunScene(*p, {}, body);
  return p;
}

// The last display letter wins: h then m gives Monochrome, M then H gives Hercules. A repeated S
// is accepted, and C switches to the keyboard without touching the mode.
TEST(Startup, OptionsInAnyCaseAndOrder) {
  struct Case {
    std::vector<std::string> args;
    DisplayMode mode;
    bool silent, keyboardOnly;
  };
  const Case cases[] = {
      {{}, DisplayMode::Colour, false, false},
      {{"h", "m"}, DisplayMode::Monochrome, false, false},
      {{"M", "H"}, DisplayMode::Hercules, false, false},
      {{"s", "S", "c"}, DisplayMode::Colour, true, true},
  };
  for (const auto& c : cases) {
    // Without this flag, a start-up that ended early would skip the expectations in the body and
    // the case would still pass.
    bool ran = false;
    RunKit(
        Script(),
        [&](Context& ctx) {
          ran = true;
          EXPECT_EQ(ctx.settings.mode, c.mode);
          EXPECT_EQ(ctx.settings.silentMode, c.silent);
          EXPECT_EQ(ctx.settings.keyboardOnly, c.keyboardOnly);
          EXPECT_EQ(ctx.settings.blockCapacity, 10);
          EXPECT_EQ(ctx.settings.colours, ColourValues(c.mode));
        },
        c.args);
    EXPECT_TRUE(ran);
  }
}

// The options are read when the context is made: the editor sets the mouse up
// before its start-up and still honours C; the start-up reads nothing again.
TEST(Startup, OptionsAreReadOnceWhenTheContextIsMade) {
  ScriptedPlatform p{Script(), {"c", "s", "x"}};
  p.SetMousePresent(true);
  Context ctx(p);
  EXPECT_TRUE(ctx.settings.keyboardOnly);
  EXPECT_TRUE(ctx.settings.silentMode);
  // Recognised options are blanked in place, while the unknown one stays, in upper case. Making
  // the context therefore refuses nothing.
  EXPECT_EQ(ctx.settings.argTable, (std::vector<std::string>{"", "", "X"}));
  InitMouseAndCursor(ctx);
  EXPECT_FALSE(MouseInUse(ctx));
  // A mouse is present, so it is the C option, read before this set-up, that keeps the reset from
  // being called.
  EXPECT_EQ(p.MouseCalls().reset, 0);

  Settings st;
  // ReadOptions also works on bare settings with no context around them. The later h overrules M,
  // and the colours have to follow the final mode, not the first.
  ReadOptions({"M", "h", "C"}, st);
  EXPECT_EQ(st.mode, DisplayMode::Hercules);
  EXPECT_EQ(st.colours, ColourValues(DisplayMode::Hercules));
  EXPECT_TRUE(st.keyboardOnly);
  EXPECT_FALSE(st.silentMode);
}

// The numbers are spelled out here because the other tests compare settings.colours with
// ColourValues itself and would not notice a changed value.
TEST(Startup, ColourValuesPerMode) {
  EXPECT_EQ(ColourValues(DisplayMode::Colour), (std::array<int, 7>{1, 3, 7, 7, 3, 15, 20}));
  EXPECT_EQ(ColourValues(DisplayMode::Hercules), (std::array<int, 7>{0, 1, 7, 7, 7, 15, 31}));
  EXPECT_EQ(ColourValues(DisplayMode::Monochrome), (std::array<int, 7>{0, 1, 7, 7, 1, 3, 31}));
}

TEST(Startup, NonOptionArgumentsShowTheUsageScreen) {
  // Two letters joined in one argument, an unknown letter, a valid option followed by a word, and
  // eleven arguments that are each valid alone. The last row shows that their number is limited
  // too.
  const std::vector<std::vector<std::string>> bad = {
      {"SC"}, {"x"}, {"S", "foo"}, {"s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s"}};
  for (const auto& args : bad) {
    bool reached = false;
    auto p = RunKit(
        Script(), [&](Context&) { reached = true; }, args);
    EXPECT_FALSE(reached);
    // The usage screen counts as a normal end, with exit code 0, but the program must stop there
    // and not go on to the body.
    EXPECT_TRUE(p->Exited());
    EXPECT_EQ(p->ExitCode(), 0);
    const Snapshot s = p->Current();
    EXPECT_EQ(s.Text(1, 1, 24), "10 répliques (2061/42861");
    EXPECT_NE(s.Row(2).find(" octets restants"), std::string::npos);
    // One cell more than the rule is read: after 40 underscores a blank shows that it stops at
    // column 40.
    EXPECT_EQ(s.Row(3).substr(0, 41), std::string(40, '_') + " ");
    EXPECT_EQ(s.Text(1, 5, 34), "SYNTAXE > ombi [S | C | H | M | V]");
    EXPECT_EQ(s.Text(1, 8, 21), "   H : écran Hercules");
    EXPECT_EQ(s.Text(1, 10, 24), "   V : voix (textes lus)");
    EXPECT_EQ(s.Text(1, 11, 31), "mode prof : lancer par DUDAVIVU");
  }
}

TEST(Windows, ColourRoleNinetyNineReturnsToThePreviousRole) {
  RunKit(Script(), [](Context& ctx) {
    SetColourRole(ctx, kRoleBright);
    SetColourRole(ctx, kRoleHighlight);
    // The previous role is one remembered value, not a stack. Going back to it remembers the role
    // just left, so two returns in a row swap roles 3 and 2.
    SetColourRole(ctx, kRolePrevious);
    EXPECT_EQ(ctx.Scr().Attr(), 0x1F);  // white on blue: role 3
    SetColourRole(ctx, kRolePrevious);
    EXPECT_EQ(ctx.Scr().Attr(), 0x3F);  // white on cyan: role 2 again
    // 0x94 is made of the blink bit 0x80, background 1 (0x10) and foreground 4.
    SetColourRole(ctx, kRoleAlert);
    EXPECT_EQ(ctx.Scr().Attr(), 0x94);  // blinking red on blue
  });
}

TEST(Windows, ClearBottomAreaLeavesTheFullScreenAsWindow) {
  RunKit(Script(), [](Context& ctx) {
    ClearWorkArea(ctx);
    // The work area has its own window, starting at column 2. This call has to widen it to the
    // full screen again, or later coordinates would be counted from the wrong corner.
    ClearBottomArea(ctx);
    EXPECT_EQ(ctx.Scr().WindowLeft(), 1);
    EXPECT_EQ(ctx.Scr().WindowTop(), 1);
    EXPECT_EQ(ctx.Scr().WindowBottom(), 25);
    // Coordinates of zero must not give a window that starts at row 0: the top stays at 1.
    SetWindow(ctx, 0, 0, 0, 0);
    EXPECT_EQ(ctx.Scr().WindowTop(), 1);
  });
}

TEST(Windows, FramesOfBothStylesAndDegenerateSizes) {
  RunKit(Script(), [](Context& ctx) {
    // The rows are filled first so that the frame has something to erase. Top 2 and height 21 end
    // at row 22, and width 80 reaches the last column, where a plain write could wrap or scroll.
    for (int row = 2; row <= 22; ++row) WriteAt(ctx, 1, row, std::string(80, 'x'));
    DrawFrame(ctx, {.left = 1, .top = 2, .width = 80, .height = 21}, FrameStyle::Pressed);
    const Snapshot framed = static_cast<ScriptedPlatform&>(ctx.platform).Current();
    for (int row = 3; row <= 21; ++row) EXPECT_EQ(framed.Text(2, row, 78), std::string(78, ' '));
    EXPECT_EQ(framed.Text(1, 23, 1), " ");  // nothing scrolled or spilled
    DrawFrame(ctx, {.left = 10, .top = 5, .width = 4, .height = 3}, FrameStyle::Raised);
    // With no width just the left side remains, three double cells in rows 5 to 7. With no height
    // just the top remains, five single cells. The expectations read one cell further to see that
    // neither line runs on.
    DrawFrame(ctx, {.left = 30, .top = 5, .width = 0, .height = 3}, FrameStyle::Raised);
    DrawFrame(ctx, {.left = 40, .top = 5, .width = 5, .height = 0}, FrameStyle::Pressed);
    const Snapshot s = static_cast<ScriptedPlatform&>(ctx.platform).Current();
    // Pressed has single lines at the top and left and double ones at the bottom and right; Raised
    // is the reverse. One corner is thus enough to tell the two states apart.
    EXPECT_EQ(
        s.Row(2), "┌" + [] {
          // Built in a loop because std::string's fill constructor repeats one char, and this line
          // glyph takes three bytes in UTF-8.
          std::string r;
          for (int i = 0; i < 78; ++i) r += "─";
          return r;
        }() + "╖");
    EXPECT_EQ(s.Text(1, 3, 3), "│  ");
    EXPECT_EQ(s.Text(80, 3, 1), "║");
    EXPECT_EQ(s.Text(1, 22, 2), "└═");
    EXPECT_EQ(s.Text(80, 22, 1), "╝");
    EXPECT_EQ(s.Text(10, 5, 4), "╔══┐");
    EXPECT_EQ(s.Text(10, 6, 4), "║  │");
    EXPECT_EQ(s.Text(10, 7, 4), "╙──┘");
    // The mixed corners are compared as cell codes too, since they have constants of their own.
    EXPECT_EQ(s.Char(80, 2), kGlyphDownDoubleLeftSingle);
    EXPECT_EQ(s.Char(10, 7), kGlyphUpDoubleRightSingle);
    EXPECT_EQ(s.Text(30, 5, 1) + s.Text(30, 7, 1) + s.Text(30, 8, 1), "║║ ");
    EXPECT_EQ(s.Text(40, 5, 6), "───── ");
  });
}

TEST(Windows, ShowMessageFramesTheTextInTheBottomArea) {
  RunKit(Script(), [](Context& ctx) {
    // The frame spans columns 5 to 77 of rows 23 to 25, and the text starts at column 7, left
    // aligned.
    ShowMessage(ctx, Cp("Sélection"));
    const Snapshot s = static_cast<ScriptedPlatform&>(ctx.platform).Current();
    EXPECT_EQ(s.Text(5, 23, 2), "╔═");
    EXPECT_EQ(s.Text(7, 24, 9), "Sélection");
    EXPECT_EQ(s.Text(77, 25, 1), "┘");
  });
}

TEST(Windows, FatalErrorClearsWritesAndExitsWithOne) {
  auto p = RunKit(Script(), [](Context& ctx) {
    // Another role is chosen first, so that attribute 0x07 at the end shows that FatalError resets
    // the colours itself.
    SetColourRole(ctx, kRoleHighlight);
    FatalError(ctx, "Fichier incorrect");
  });
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_TRUE(p->KeepsScreenOnExit());
  EXPECT_EQ(p->Current().Row(1).substr(0, 18), "Fichier incorrect ");
  EXPECT_EQ(p->Current().Attr(1, 1), 0x07);
  EXPECT_FALSE(p->Current().shape.Hidden());
}

TEST(Menu, HotKeysCompareInUpperCaseAndTheLowerSlotWins) {
  RunKit(Script().Type("l").Type("c").Type("z").Key("Down"), [](Context& ctx) {
    EXPECT_EQ(MenuSelect(ctx, {1, 5}), 1);
    // The c fits both slots; 3 wins although 8 is named first.
    EXPECT_EQ(MenuSelect(ctx, {8, 3}), 3);
    // A key that fits no offered slot ends the call with 0 instead of being skipped, so a caller
    // has to handle 0.
    EXPECT_EQ(MenuSelect(ctx, {1, 5}), 0);
    EXPECT_EQ(MenuSelect(ctx, {4, 9}), 9);
  });
}

TEST(Menu, ClickOnAButtonFlashesItAndAClickOnTheTextChoosesSlotTen) {
  // The clicks fall on the button of slot 8, in the text area, and on a place that belongs to
  // neither offered slot.
  RunKit(Script().Click(70, 24).Click(40, 10).Click(2, 2), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    const long t0 = p.ElapsedMs();
    EXPECT_EQ(MenuSelect(ctx, {8, 10}), 8);
    const long t1 = p.ElapsedMs();
    EXPECT_GE(t1 - t0, 100);  // pressed look, then 100 ms
    EXPECT_EQ(MenuSelect(ctx, {8, 10}), 10);
    EXPECT_EQ(p.ElapsedMs(), t1);  // no animation without a label
    // A call hides the mouse pointer once, even when the click chose nothing.
    const int hides = p.MouseCalls().hide;
    EXPECT_EQ(MenuSelect(ctx, {8, 10}), 0);
    EXPECT_EQ(p.MouseCalls().hide, hides + 1);
  });
}

TEST(Menu, KeysTypedBeforeTheCallAreDropped) {
  RunKit(Script().Type("f").Key("Enter"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    p.WaitInput(0);  // the f arrives before the menu is offered
    EXPECT_TRUE(p.KeyWaiting());
    // Any key ends the menu, so an f left waiting would have been its answer; 6 shows that Enter
    // was the first key it saw.
    EXPECT_EQ(MenuSelect(ctx, {5, 6}), 6);
  });
}

TEST(Menu, NoMouseCallWithoutAMouse) {
  // The count is read after the run, so it covers the start-up as well as the prompt.
  auto p = RunKit(Script().Key("Enter"), [](Context& ctx) { WaitContinue(ctx); }, {"C"});
  EXPECT_EQ(p->MouseCalls().Total(), 0);
}

TEST(Clock, TimeOfDayAndStopwatch) {
  RunKit(Script().Wait(15000).Key("Enter"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    UpdateClock(ctx, true, kClockTimeOfDay);
    EXPECT_EQ(p.Current().Text(72, 1, 8), "10:05:00");
    EXPECT_EQ(p.Current().Attr(72, 1), 0x3F);
    // kClockKeep leaves the kind of display as it was, here the time of day. The hour is padded
    // with a blank, not a zero.
    p.SetTime({9, 0, 0, 0});
    UpdateClock(ctx, true, kClockKeep);
    EXPECT_EQ(p.Current().Text(72, 1, 8), " 9:00:00");
    // Started at 10:59:50 and read at 11:00:05: the 15 seconds have to come out right across the
    // change of hour.
    p.SetTime({10, 59, 50, 0});
    UpdateClock(ctx, true, kClockStart);
    p.WaitInput(-1);
    UpdateClock(ctx, true, kClockKeep);
    EXPECT_EQ(p.Current().Text(72, 1, 8), " 0:00:15");
    // Across midnight the plain difference is 5 - 86395 = -86390 seconds; a day of 86400 has to be
    // added to give 10.
    p.SetTime({23, 59, 55, 0});
    UpdateClock(ctx, true, kClockStart);
    p.SetTime({0, 0, 5, 0});
    UpdateClock(ctx, true, kClockElapsed);
    EXPECT_EQ(p.Current().Text(72, 1, 8), " 0:00:10");
  });
}

TEST(Clock, WaitsEndOnTheSecondAndTheClockShowsEachOne) {
  RunKit(Script().Wait(5500).Key("Enter"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    // The last field counts hundredths, so the run starts 350 ms into a second. The waits end at
    // 650, 1650, 2650, 3650 and 4650 ms, and Enter cuts the sixth short at 5500.
    p.SetTime({10, 5, 0, 35});
    const long start = p.ElapsedMs();
    const int waits = p.WaitCount();
    std::vector<std::string> shown;
    while (!p.KeyWaiting()) {
      // One turn of WaitEvent's loop.
      UpdateClock(ctx, false, kClockTimeOfDay);
      p.WaitInput(ClockWaitMs(ctx));
      if (!p.KeyWaiting()) {
        // With the 350 ms added, a wait has to end on a whole second: 650 + 350 = 1000.
        EXPECT_EQ((p.ElapsedMs() - start + 350) % 1000, 0);
      }
      // This is the text drawn before the wait, so the list begins with the starting second.
      shown.push_back(p.Current().Text(72, 1, 8));
    }
    // Once a second, and on input at once: 10:05:00.35 to 10:05:05.85.
    EXPECT_EQ(p.WaitCount() - waits, 6);
    EXPECT_EQ(p.ElapsedMs() - start, 5500);
    const std::vector<std::string> want = {"10:05:00", "10:05:01", "10:05:02",
                                           "10:05:03", "10:05:04", "10:05:05"};
    EXPECT_EQ(shown, want);
    UpdateClock(ctx, false, kClockKeep);
    EXPECT_EQ(p.Current().Text(72, 1, 8), "10:05:05");
  });
}

TEST(Clock, TheStopwatchLeavesOutTimeTheScreenWasHidden) {
  RunKit(Script().Wait(3000).Hidden(60000).Wait(2000).Key("Enter"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    // The screen is visible for 3 s, hidden for 60 s and visible for 2 s. The stopwatch shows 5 s,
    // while the time of day moves on by all 65, from 10:05:00 to 10:06:05.
    UpdateClock(ctx, true, kClockStart);
    WaitEvent(ctx);
    UpdateClock(ctx, false, kClockKeep);
    EXPECT_EQ(p.Current().Text(72, 1, 8), " 0:00:05");
    EXPECT_EQ(p.HeldMs(), 60000);
    UpdateClock(ctx, true, kClockTimeOfDay);
    EXPECT_EQ(p.Current().Text(72, 1, 8), "10:06:05");
  });
}

TEST(Clock, KeepsTheCallersCursorColoursAndWindow) {
  RunKit(Script(), [](Context& ctx) {
    ClearWorkArea(ctx);
    SetColourRole(ctx, kRoleBright);
    // Column and row count from the window's corner. The clock writes on row 1, outside this
    // window, so it has to put back the window as well as the cursor.
    GotoXY(ctx, 5, 4);
    UpdateClock(ctx, true, kClockTimeOfDay);
    EXPECT_EQ(ctx.Scr().WhereX(), 5);
    EXPECT_EQ(ctx.Scr().WhereY(), 4);
    EXPECT_EQ(ctx.Scr().WindowLeft(), 2);
    EXPECT_EQ(ctx.Scr().Attr(), 0x1F);
    // The clock's role 2 moved the previous role from 0 to 3.
    SetColourRole(ctx, kRolePrevious);
    // Without the clock update this return would have picked role 0, so a caller cannot count on
    // the previous role across one.
    EXPECT_EQ(ctx.Scr().Attr(), 0x1F);
  });
}

TEST(ScreenSave, ReviewShowsTheSavedRowsAndRestoresExactly) {
  RunKit(Script().Key("Enter").Snap("review").Type("x"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    ReviewTextScreen(ctx);  // nothing saved: returns at once
    EXPECT_EQ(p.WaitCount(), 0);
    ClearWorkArea(ctx);
    WriteAt(ctx, 1, 1, "saved text");
    // Position 1,1 of the work area is column 2, row 3 of the screen, where the later expectations
    // look.
    SaveTextScreen(ctx);
    SetColourRole(ctx, kRoleInverse);
    // Ten characters, as many as the saved text, so that nothing of it is left on the covered
    // screen.
    WriteAt(ctx, 1, 1, "cover     ");
    const Snapshot before = p.Current();
    ReviewTextScreen(ctx);
    // Enter ended the first review before the script reached its snapshot, so the picture taken
    // later belongs to the second one.
    EXPECT_EQ(p.Snapshots().size(), 0u);
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(before.Row(row), p.Current().Row(row));
    // One cell left of the window and one inside it: the colours have to come back on both sides
    // of the border.
    EXPECT_EQ(before.Attr(1, 3), p.Current().Attr(1, 3));
    EXPECT_EQ(before.Attr(2, 3), p.Current().Attr(2, 3));
    ReviewTextScreen(ctx);  // the second review eats the next key too
    ASSERT_EQ(p.Snapshots().size(), 1u);
    EXPECT_EQ(p.Snapshots()[0].Text(2, 3, 10), "saved text");
    EXPECT_FALSE(p.KeyWaiting());
  });
}

TEST(ScreenSave, TheFrameCornersOfThePcComeBackFromAReview) {
  RunKit(Script().Snap("review").Key("Enter"), [](Context& ctx) {
    auto& p = static_cast<ScriptedPlatform&>(ctx.platform);
    ClearWorkArea(ctx);
    // Pressed: ╖ at its top right; raised: ╙ at its bottom left.
    DrawFrame(ctx, {.left = 3, .top = 2, .width = 10, .height = 3}, FrameStyle::Pressed);
    // Row 6 with height 3 ends at window row 8, which is screen row 10; window column 3 is screen
    // column 4.
    DrawFrame(ctx, {.left = 3, .top = 6, .width = 10, .height = 3}, FrameStyle::Raised);
    SaveTextScreen(ctx);
    ClearWorkArea(ctx);
    // A frame covers the place of the text.
    DrawFrame(ctx, {.left = 20, .top = 2, .width = 10, .height = 7}, FrameStyle::Pressed);
    const Snapshot covered = p.Current();
    ReviewTextScreen(ctx);
    const Snapshot& shown = p.Snapshots().at(0);
    EXPECT_EQ(shown.Text(4, 4, 10), "┌────────╖");
    EXPECT_EQ(shown.Text(4, 10, 10), "╙────────┘");
    EXPECT_EQ(shown.Char(13, 4), kGlyphDownDoubleLeftSingle);
    EXPECT_EQ(shown.Char(4, 10), kGlyphUpDoubleRightSingle);
    const Snapshot after = p.Current();
    for (int row = 2; row <= 25; ++row)  // row 1 holds the clock, which ran meanwhile
      for (int col = 1; col <= 80; ++col) EXPECT_EQ(after.Char(col, row), covered.Char(col, row));
    // This corner belongs to the covering frame: its right edge is 20 + 10 - 1 = 29 in the window,
    // 30 on the screen.
    EXPECT_EQ(after.Char(30, 4), kGlyphDownDoubleLeftSingle);
  });
}

}  // namespace
}  // namespace ombi
