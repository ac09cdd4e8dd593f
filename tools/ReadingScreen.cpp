#include "tools/ReadingScreen.h"

#include <string>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"

namespace ombi {

int ReadingScreenRows(const LessonText& text) {
  // The text is drawn on a headless screen exactly as the reading exercise
  // draws it, and its rows are counted, the scrolled ones included.
  ScriptedPlatform platform{Script()};
  Context ctx(platform);
  ctx.lesson.lesson = text;
  ctx.lesson.lineCursor = 1;
  FillWordTable(ctx);
  ctx.text.animationOn = false;
  ClearWorkArea(ctx);
  const TextScreen& scr = ctx.Scr();
  const long before = scr.Scrolls();
  ShowWholeText(ctx, false);
  // Each block ends with the cursor at the start of a new row.
  const long rows = scr.Scrolls() - before + scr.WhereY() - (scr.WhereX() == 1 ? 1 : 0);
  return static_cast<int>(rows);
}

void CollectReadingScreenProblems(const LessonText& text, std::vector<LessonProblem>& problems) {
  const int rows = ReadingScreenRows(text);
  if (rows <= kReadingScreenRows) return;
  problems.push_back(
      {1, "warning: the main text takes " + std::to_string(rows) +
              " rows on the reading screen, which has room for " +
              std::to_string(kReadingScreenRows) + ": its first " +
              std::to_string(rows - kReadingScreenRows) +
              " scroll away before students can read them; shorten it or cut the lesson in two"});
}

}  // namespace ombi
