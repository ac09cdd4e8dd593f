#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ExerciseDispatch.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/RunReading.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

const std::vector<std::string> kFable = {
    "[Le loup",
    "et l'agneau]",
    "La raison du plus fort est toujours la meilleure.",
    "[Morale]",
    Cp("Nous l'allons montrer tout à l'heure."),
    "*",
    "&ALECTURE",
    "&Z",
};

// Runs body on a started context whose word table holds the lines, the work
// area cleared as the runner leaves it.
template <typename F>
int RunOnText(ScriptedPlatform& p, const std::vector<std::string>& lines, F body) {
  return support::RunScene(p, lines, [&](Context& ctx) {
    BuildWordTable(ctx);
    ClearBottomArea(ctx);
    ClearWorkArea(ctx);
    body(ctx);
  });
}

TEST(Reading, EscapeShowsTheRestAtOnceThenWaitsForEnter) {
  ScriptedPlatform p{Script().Wait(300).Key("Esc").Snap("text").Key("Enter")};
  ExerciseCounts counts;
  RoutineResult result = RoutineResult::Abandoned;
  bool animation = true;
  const int rc = RunOnText(p, kFable, [&](Context& ctx) {
    result = RunReading(ctx, counts, true);
    animation = ctx.text.animationOn;
  });
  ASSERT_EQ(rc, 0) << p.Report();
  EXPECT_EQ(result, RoutineResult::Completed);
  EXPECT_EQ(counts.itemCount, 999);
  EXPECT_EQ(counts.timeAllowance, 999);
  EXPECT_FALSE(animation);

  ASSERT_EQ(p.Snapshots().size(), 1u);
  const Snapshot& s = p.Snapshots()[0];
  // Each title stands before its block; each block starts on a new line.
  EXPECT_EQ(s.Text(2, 3, 7), "Le loup");
  EXPECT_EQ(s.Text(2, 4, 12), "et l'agneau ");
  EXPECT_EQ(s.Text(2, 5, 50), "La raison du plus fort est toujours la meilleure. ");
  EXPECT_EQ(s.Text(2, 6, 7), "Morale ");
  EXPECT_EQ(s.Text(2, 7, 37), "Nous l'allons montrer tout à l'heure.");
  EXPECT_TRUE(s.Contains("[ENTREE]"));
  // Escape after 300 ms: far less than the 50 ms a letter of the whole text.
  EXPECT_LT(s.atMs, 1500);
  // Enter cleared the work window.
  const Snapshot after = p.Current();
  EXPECT_EQ(after.Text(2, 3, 20), std::string(20, ' '));
}

TEST(Reading, SlowDisplayTakesFiftyMillisecondsALetter) {
  ScriptedPlatform p{Script()};
  long took = 0;
  const int rc = RunOnText(p, {"Il pleut.", "*", "&ALECTURE", "&Z"}, [&](Context& ctx) {
    ExerciseCounts counts;
    const long start = p.ElapsedMs();
    RunReading(ctx, counts, false);
    took = p.ElapsedMs() - start;
  });
  ASSERT_EQ(rc, 0) << p.Report();
  // Eight letters and marks at 50 ms; 30 ms a letter after "Il" and after "pleut.".
  EXPECT_EQ(took, 8 * 50 + 2 * 30 + 6 * 30);
  EXPECT_EQ(p.Current().Text(2, 3, 9), "Il pleut.");
}

TEST(Reading, WithoutWaitInTheEditorAndThroughTheDispatch) {
  ScriptedPlatform p{Script()};
  RoutineResult result = RoutineResult::Abandoned;
  ExerciseCounts counts;
  const int rc = RunOnText(p, kFable, [&](Context& ctx) {
    ctx.text.animationOn = false;  // the editor shows the text at once
    result = RunExerciseRoutine(ctx, 'A', counts, RunPlace::Editor);
  });
  // The script is empty: any wait would have ended the run.
  ASSERT_EQ(rc, 0) << p.Report();
  EXPECT_EQ(result, RoutineResult::Completed);
  EXPECT_EQ(counts.itemCount, 999);
  EXPECT_EQ(p.Current().Text(2, 7, 4), "Nous");
  EXPECT_EQ(p.ElapsedMs(), 0);
}

TEST(Dispatch, OnlyBuiltKindsHaveARoutine) {
  EXPECT_NE(FindExerciseRoutine('A'), nullptr);
  EXPECT_NE(FindExerciseRoutine('Y'), nullptr);
  // W is never a directive's letter, but the editor's try-out runs its code.
  EXPECT_EQ(FindExerciseRoutine('W'), FindExerciseRoutine('X'));
  for (char c : {'Z', '?', 'a', '\0'}) EXPECT_EQ(FindExerciseRoutine(c), nullptr) << c;
  ScriptedPlatform p{Script()};
  Context ctx(p);
  ExerciseCounts counts;
  EXPECT_EQ(RunExerciseRoutine(ctx, 'Z', counts, RunPlace::Student), RoutineResult::Impossible);
  EXPECT_EQ(counts.itemCount, 0);
}

TEST(WholeText, FastDisplayEndsTheLastLineWithBlanks) {
  ScriptedPlatform p{Script()};
  RunOnText(p, {"[Un]", "Alpha.", "[Deux] Beta.", "*", "&Z"}, [&](Context& ctx) {
    ShowWholeText(ctx, false);
    // "Un", "Alpha." on its own line, then "Deux" with the text that followed its "]".
    EXPECT_EQ(ctx.Scr().WhereX(), 1);
    EXPECT_EQ(ctx.Scr().WhereY(), 4);
  });
  const Snapshot s = p.Current();
  EXPECT_EQ(s.Text(2, 3, 3), "Un ");
  EXPECT_EQ(s.Text(2, 4, 7), "Alpha. ");
  EXPECT_EQ(s.Text(2, 5, 11), "DeuxBeta.  ");
}

TEST(WordListExercise, PagesOfSeventySixWordsThenReturns) {
  // 80 distinct lower-case words: a full first page, then a second one.
  std::vector<std::string> lines;
  std::string l;
  for (int i = 0; i < 80; ++i) {
    l += std::string("mot") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) +
         (i % 10 == 9 ? ". " : " ");
    if (l.size() > 60) {
      lines.push_back(l + std::string(77 - l.size(), ' '));
      l.clear();
    }
  }
  lines.push_back(l);
  lines.push_back("*");
  lines.push_back("&YLISTE");
  lines.push_back("&Z");
  ScriptedPlatform p{Script().Snap("page 1").Key("Enter")};
  ExerciseCounts counts;
  RoutineResult result = RoutineResult::Abandoned;
  uint16_t help = 7;
  const int rc = RunOnText(p, lines, [&](Context& ctx) {
    result = RunExerciseRoutine(ctx, 'Y', counts, RunPlace::Student);
    help = HelpCounter(ctx);
  });
  ASSERT_EQ(rc, 0) << p.Report();
  EXPECT_EQ(result, RoutineResult::Completed);
  EXPECT_EQ(counts.itemCount, 999);
  EXPECT_EQ(counts.timeAllowance, 999);
  EXPECT_EQ(help, 0);
  ASSERT_EQ(p.Snapshots().size(), 1u);
  const Snapshot& first = p.Snapshots()[0];
  EXPECT_EQ(first.Text(2, 3, 5), "motaa");
  EXPECT_EQ(first.Text(62, 21, 5), "motcx");  // the 76th word
  EXPECT_TRUE(first.Contains("[ENTREE]"));
  // The last page is shown and the routine returns without a wait of its own.
  const Snapshot last = p.Current();
  EXPECT_EQ(last.Text(2, 3, 5), "motcy");
  EXPECT_EQ(last.Text(2, 6, 5), "motdb");
  EXPECT_EQ(last.Text(2, 7, 5), "     ");
}

}  // namespace
}  // namespace ombi
