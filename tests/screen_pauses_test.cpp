/*
 * Plays scripted keys against the cursor and window handling around a pause, then checks the state
 * left behind. Test bodies run inside support::RunScene with the context and the platform both at
 * hand, so they can compare the live screen with snapshots taken during the wait. GotoXY and
 * WriteAt count cells from the current window, while Text, CursorCol and CursorRow count from the
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shared/Context.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

void RunPauses(Script script, const std::function<void(Context&, ScriptedPlatform&)>& body) {
  ScriptedPlatform p(std::move(script));
  support::RunScene(p, {}, [&](Context& ctx) { body(ctx, p); });
}

TEST(Pauses, HoldCursorPutsTheCursorBackInTheWorkArea) {
  RunPauses(Script().Key("Enter").Key("Enter"), [](Context& ctx, ScriptedPlatform&) {
    // Remembered inside the work area.
    ClearWorkArea(ctx);
    GotoXY(ctx, 10, 5);
    HoldCursor(ctx, true);
    ShowMessage(ctx, "x");
    HoldCursor(ctx, false);
    EXPECT_EQ(ctx.Scr().WindowLeft(), 2);
    EXPECT_EQ(ctx.Scr().WindowTop(), 3);
    EXPECT_EQ(ctx.Scr().WhereX(), 10);
    EXPECT_EQ(ctx.Scr().WhereY(), 5);
    // Remembered with the full screen as window: the same screen cell.
    SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
    GotoXY(ctx, 40, 12);
    HoldCursor(ctx, true);
    HoldCursor(ctx, false);
    // The work area starts at column 2, row 3, so screen cell 40,12 is its cell 39,10. Reusing
    // 40,12 as a position inside that window would land on 41,14 instead.
    EXPECT_EQ(ctx.Scr().CursorCol(), 40);
    EXPECT_EQ(ctx.Scr().CursorRow(), 12);
    EXPECT_EQ(ctx.Scr().WindowRight(), 79);
  });
}

TEST(Pauses, WaitAndClearWaitsForEnterThenClearsTheWorkArea) {
  RunPauses(Script().Type("x").Snap("waiting").Key("Enter"), [](Context& ctx, ScriptedPlatform& p) {
    ClearWorkArea(ctx);
    WriteAt(ctx, 1, 1, "texte");
    WaitAndClear(ctx);
    ASSERT_EQ(p.Snapshots().size(), 1u);
    EXPECT_EQ(p.Snapshots()[0].Text(2, 3, 5), "texte");  // the x did not end the pause
    EXPECT_EQ(p.Snapshots()[0].Text(67, 24, 9), " [ENTREE]");
    EXPECT_EQ(p.Current().Text(2, 3, 5), "     ");
    EXPECT_EQ(p.Current().Text(65, 23, 13), std::string(13, ' '));
    EXPECT_EQ(ctx.Scr().WindowTop(), 3);  // the work area stays the window
  });
}

}  // namespace
}  // namespace ombi
