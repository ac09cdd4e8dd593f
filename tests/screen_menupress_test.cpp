#include <gtest/gtest.h>

#include <functional>

#include "editor/EditorButtons.h"
#include "shared/Context.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Runs a body after the start-up and the mouse set-up, with a button table.
void RunMenu(Script script, const std::function<void(Context&)>& defineButtons,
             const std::function<void(Context&, ScriptedPlatform&)>& body) {
  ScriptedPlatform p(std::move(script));
  support::RunScene(p, {}, [&](Context& ctx) {
    defineButtons(ctx);
    ClearBottomArea(ctx);
    body(ctx, p);
  });
}

TEST(MenuPress, AKeyShowsThePressedButtonFor200msThenWaits100ms) {
  RunMenu(Script().Type("c"), DefineStudentButtons, [](Context& ctx, ScriptedPlatform& p) {
    const long t0 = p.ElapsedMs();
    EXPECT_EQ(MenuSelect(ctx, {8}), 8);
    EXPECT_EQ(p.ElapsedMs() - t0, 300);
    EXPECT_EQ(p.Current().Text(65, 23, 2), "╔═");  // raised again
  });
}

TEST(MenuPress, AHeldClickKeepsTheButtonPressedUntilReleased) {
  RunMenu(Script().Press(70, 24).Snap("held").Wait(1000).Release(), DefineStudentButtons,
          [](Context& ctx, ScriptedPlatform& p) {
            const long t0 = p.ElapsedMs();
            EXPECT_EQ(MenuSelect(ctx, {8}), 8);
            EXPECT_EQ(p.ElapsedMs() - t0, 1100);
            ASSERT_EQ(p.Snapshots().size(), 1u);
            EXPECT_EQ(p.Snapshots()[0].Text(65, 23, 2), "┌─");
            EXPECT_EQ(p.Snapshots()[0].Text(67, 24, 9), "Commencer");
            EXPECT_EQ(p.Current().Text(65, 23, 2), "╔═");
          });
}

TEST(MenuPress, AButtonHeldFromThePreviousChoiceIsWaitedOut) {
  RunMenu(Script().Press(70, 24).Wait(500).Release().Key("Esc"), DefineStudentButtons,
          [](Context& ctx, ScriptedPlatform& p) {
            p.WaitInput(0);  // the press arrives before the menu is offered
            ASSERT_NE(p.MouseButtons(), 0);
            EXPECT_EQ(MenuSelect(ctx, {2}), 0);  // the Esc, not the old press
            EXPECT_GE(p.ElapsedMs(), 500);
          });
}

// As on the terminal, where both reports can come in one read: a press and
// release scripted with no wait between them choose the button once.
TEST(MenuPress, APressAndReleaseWithNoWaitBetweenChooseOnce) {
  RunMenu(Script()
              .Wait(100)
              .Press(70, 24)
              .Release()
              .Wait(100)
              .Press(40, 24)
              .Release()
              .Wait(100)
              .Press(9, 25)
              .Release()
              .Key("Esc"),
          DefineStudentButtons, [](Context& ctx, ScriptedPlatform&) {
            const ItemSet menu{5, 8};
            EXPECT_EQ(MenuSelect(ctx, menu), 8);
            EXPECT_EQ(MenuSelect(ctx, menu), 0);
            EXPECT_EQ(MenuSelect(ctx, menu), 5);
            EXPECT_EQ(MenuSelect(ctx, menu), 0);  // the Esc: no click left over
            EXPECT_EQ(ctx.screen.lastKey, 27);
          });
}

TEST(MenuPress, TheEditorsTable) {
  const ItemSet lessonMenu{1, 2, 3, 4, 10, 13, 14};
  RunMenu(Script()
              .Bytes("\x12")
              .Key("Esc")
              .Key("Down")
              .Type("e")
              .Type("c")
              .Click(10, 24)
              .Click(40, 10)
              .Click(2, 2),
          DefineEditorButtons, [&](Context& ctx, ScriptedPlatform& p) {
            DrawMenu(ctx, {1, 2, 3, 14});
            // Labels centred: column left + (width - length) div 2.
            EXPECT_EQ(p.Current().Text(5, 24, 13), "║    Fin    │");
            EXPECT_EQ(p.Current().Text(35, 24, 13), "║   Texte   │");
            EXPECT_EQ(p.Current().Text(50, 24, 13), "║  Comment  │");
            EXPECT_EQ(p.Current().Text(65, 24, 13), "║ Exercices │");
            EXPECT_EQ(p.Current().Text(20, 24, 13), std::string(13, ' '));
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 13);  // Ctrl+R, never drawn
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 10);
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 4);
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 3);
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 14);
            EXPECT_EQ(MenuSelect(ctx, lessonMenu), 1);  // Fin and Escape share the place
            const ItemSet exerciseMenu{5, 7, 8, 9, 10, 11, 15};
            const long t = p.ElapsedMs();
            EXPECT_EQ(MenuSelect(ctx, exerciseMenu), 15);  // the list area, no animation
            EXPECT_EQ(p.ElapsedMs(), t);
            EXPECT_EQ(MenuSelect(ctx, exerciseMenu), 0);
          });
}

}  // namespace
}  // namespace ombi
