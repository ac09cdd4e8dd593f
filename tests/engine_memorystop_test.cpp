#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

TEST(EngineMemoryStop, MessageInTheStartColoursOverAColouredExercise) {
  ScriptedPlatform p{Script()};
  p.Run([&](Platform& pl) {
    Context ctx(pl);
    RunStartup(ctx);
    ctx.settings.blockCapacity = 1;
    const std::vector<std::string> lines{"[Un]", "a.", "*", "&Z"};
    for (std::size_t i = 0; i < lines.size(); ++i)
      ctx.lesson.lesson.SetLine(static_cast<int>(i) + 1, lines[i]);
    ctx.lesson.lesson.lineCount = static_cast<int>(lines.size());
    ctx.lesson.lineCursor = 1;
    ctx.Scr().Window(2, 3, 79, 21);
    ctx.Scr().SetAttr(0x1E);  // an exercise's yellow on blue
    BuildWordTable(ctx);
    return 0;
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
