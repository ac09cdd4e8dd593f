/*
 * Running out of room for the word table must end the program with exit code 0 and a message in
 * the start colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

TEST(EngineMemoryStop, MessageInTheStartColoursOverAColouredExercise) {
  ScriptedPlatform p{Script()};
  support::RunScene(p, {"[Un]", "a.", "*", "&Z"}, [](Context& ctx) {
    ctx.settings.blockCapacity = 1;
    // A narrower window is set too, yet the message must land at column 1, row 1 of the screen.
    ctx.Scr().Window(2, 3, 79, 21);
    ctx.Scr().SetAttr(0x1E);  // an exercise's yellow on blue
    BuildWordTable(ctx);
  });
  ASSERT_TRUE(p.Exited());
  EXPECT_EQ(p.ExitCode(), 0);
  const Snapshot s = p.Current();
  EXPECT_EQ(s.Text(1, 1, 22), "Mémoire insuffisante (");
  EXPECT_EQ(s.Attr(1, 1), 0x07);
  EXPECT_EQ(s.Attr(80, 25), 0x07);
}

}  // namespace
}  // namespace ombi
