/*
 * Draws the student's exercise list and status line on a scripted platform and compares the screen
 * cell by cell, then drives the exercise picker with scripted keys and clicks. RunOn gives each
 * test a new context holding the same five exercises, and the platform keeps the last screen, so
 * it can be read once the scene is over. Columns and rows count from 1, and exercise n stands on
 * row n + 3, which the attribute checks and click positions rely on.
 */
#include <gtest/gtest.h>

#include "shared/classroom/StudentScreens.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "student/StudentContext.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Five exercises: LECTURE, REPERAGE, LACUNAIRE 1, DICTEE, LISTE DES MOTS.
void FiveExercises(StudentContext& ctx) {
  // The order matters: tests refer to these by number, and only 2 and 3, codes B and E1, are
  // expected to offer the help key. Entries count from 1, hence the i - 1 below.
  const char* codes[] = {"A", "B", "E1", "G", "Y"};
  ExerciseList& list = ctx.lesson.exercises;
  list.count = 5;
  for (int i = 1; i <= 5; ++i) {
    list.Entry(i).code = codes[i - 1];
    list.Entry(i).title = BuiltInTitle(codes[i - 1]);
  }
}

// Runs body on a fresh context with the mouse set up; gives the platform.
void RunOn(ScriptedPlatform& p, const std::function<void(StudentContext&)>& body) {
  // The exercises are filled in before body runs, so a test can still change an entry before
  // drawing.
  support::RunScene<StudentContext>(p, {}, [&](StudentContext& ctx) {
    FiveExercises(ctx);
    body(ctx);
  });
}

// A row draws on two sources: passages and score come from the lesson record's slot, help and time
// from the exercise list's entry. Exercise 2 has both, so 125 s shows as 2:05; exercise 1 was
// never played and shows dashes.
TEST(StudentScreens, ExerciseListRowsAndDashes) {
  // The braces in Script{} matter: with Script() this line would declare a function instead of a
  // platform.
  ScriptedPlatform p(Script{});
  RunOn(p, [](StudentContext& ctx) {
    LessonRecord rec;
    rec.Slot(2).code = "B";
    rec.Slot(2).passages = 3;
    rec.Slot(2).score = 812;
    ctx.lesson.exercises.Entry(2).help = 25;
    ctx.lesson.exercises.Entry(2).time = 125;
    ShowExerciseList(ctx, rec);
  });
  Snapshot s = p.Current();
  EXPECT_EQ(s.Text(2, 3, 64), "      EXERCICES           Passages   Aide(%)    Temps     Score ");
  EXPECT_EQ(s.Attr(2, 3), 0x3F);   // role 2
  EXPECT_EQ(s.Attr(79, 3), 0x3F);  // the row cleared in that role
  EXPECT_EQ(s.Row(5),
            "   2 : REPERAGE                3        25        2:05       812                ");
  EXPECT_EQ(s.Row(4),
            "   1 : LECTURE                 -         -        -:-         -                 ");
  EXPECT_EQ(s.Text(6, 8, 1), ":");  // exercise 5 on row 8
  EXPECT_EQ(s.Text(8, 8, 14), "LISTE DES MOTS");
  // Row 9 would hold a sixth exercise, so it must stay blank with a count of 5.
  EXPECT_EQ(s.Text(2, 9, 10), "          ");
}

// Name and lesson are padded to 8 columns each, at 2 and 13, which keeps the bars at 11 and 22
// whatever their length.
TEST(StudentScreens, StatusLineWithExerciseAndHelpKey) {
  struct Case {
    int exercise;
    bool helpKey;
  } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exercise);
    ScriptedPlatform p(Script{});
    RunOn(p, [&](StudentContext& ctx) {
      ctx.student.name = "MARIE";
      ctx.student.lessonName = "FABLES";
      ctx.engine.currentExercise = c.exercise;
      ShowStatusLine(ctx, ctx.student, true, false);
    });
    Snapshot s = p.Current();
    EXPECT_EQ(s.Text(1, 1, 22), " MARIE    ║ FABLES   ║");
    EXPECT_EQ(s.Text(70, 1, 1), "║");
    EXPECT_EQ(s.Char(27, 1), 250);
    EXPECT_EQ(s.Text(24, 1, 3), " " + std::to_string(c.exercise) + " ");
    // Comparing the two truths checks both ways: the label must be there for 2 and 3 and absent
    // for the others.
    EXPECT_EQ(s.Text(62, 1, 7) == "F1-Aide", c.helpKey);
    if (c.helpKey) {
      EXPECT_NE(s.Attr(62, 1), s.Attr(2, 1));
    }
  }
}

// The 10-letter name is cut to 8 so that it cannot run into the bar. The run's figures follow as
// minutes and seconds, 125 s giving 2:05, then the second figure in brackets, with a dash standing
// for 0.
TEST(StudentScreens, StatusLineWithResult) {
  ScriptedPlatform p(Script{});
  RunOn(p, [](StudentContext& ctx) {
    ctx.student.name = "ABCDEFGHIJ";
    ctx.student.lessonName = "L";
    ctx.engine.currentExercise = 2;
    ShowStatusLine(ctx, ctx.student, true, true, RunFigures{125, 3});
  });
  Snapshot s = p.Current();
  EXPECT_EQ(s.Text(2, 1, 8), "ABCDEFGH");
  EXPECT_EQ(s.Text(13, 1, 8), "L       ");
  EXPECT_EQ(s.Char(58, 1), 250);
  EXPECT_EQ(s.Text(59, 1, 10), "  2:05( 3)");
  EXPECT_EQ(s.Text(59, 1, 11), "  2:05( 3) ");
  ScriptedPlatform q(Script{});
  RunOn(q, [](StudentContext& ctx) {
    ctx.engine.currentExercise = 2;
    ShowStatusLine(ctx, ctx.student, true, true, RunFigures{7, 0});
  });
  EXPECT_EQ(q.Current().Text(59, 1, 10), "  0:07( -)");
}

// The status line lies outside the work area, so drawing it must put the caller's window and
// cursor back.
TEST(StudentScreens, StatusLineKeepsWindowAndCursor) {
  ScriptedPlatform p(Script{});
  int col = 0, row = 0, left = 0;
  RunOn(p, [&](StudentContext& ctx) {
    EnterWorkArea(ctx);
    // The position is relative to the window, while the values read back are screen positions:
    // with the left edge at 2, column 5 becomes 2 + 5 - 1 = 6.
    ctx.Scr().GotoXY(5, 4);
    ShowStatusLine(ctx, ctx.student, false, false);
    col = ctx.Scr().CursorCol();
    row = ctx.Scr().CursorRow();
    left = ctx.Scr().WindowLeft();
  });
  EXPECT_EQ(col, 6);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(left, 2);
}

// Runs the picker with start selected and returns the exercise it leaves in n, or 0 after Escape.
int Pick(const Script& script, int start, int* colonAttr = nullptr) {
  ScriptedPlatform p(script);
  int n = start;
  RunOn(p, [&](StudentContext& ctx) { PickExercise(ctx, n); });
  if (colonAttr && !p.Snapshots().empty()) *colonAttr = p.Snapshots()[0].Attr(6, 4 + 1);
  return n;
}

// Only Up and Down wrap round; Home and PgUp go to the first exercise, End and Ctrl-End to the
// last.
TEST(StudentScreens, PickExerciseKeysAndWrap) {
  struct Case {
    const char* script;
    int start, result;
  } cases[] = {
      {"Enter", 3, 3},
      {"Esc", 3, 0},
      {"Up Enter", 1, 5},    // wraps to the last
      {"Down Enter", 5, 1},  // wraps to the first
      {"Down Down Enter", 2, 4},
      {"End Enter", 2, 5},
      {"PgUp Enter", 4, 1},
      {"Ctrl-End Enter", 1, 5},
      {"Home Enter", 4, 1},
      {"type:x Enter", 9, 1},  // out of range starts on 1; other keys change nothing
      {"Down Esc", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Pick(Script::Parse(c.script), c.start), c.result);
  }
}

TEST(StudentScreens, PickExerciseShowsSelectionAndMessage) {
  // One snapshot is taken before Down and one after it, so the two show the selection on exercise
  // 1 and then on exercise 2.
  ScriptedPlatform p(Script().Snap().Key("Down").Snap().Key("Esc"));
  int n = 1;
  RunOn(p, [&](StudentContext& ctx) {
    ShowExerciseList(ctx, LessonRecord{});
    PickExercise(ctx, n);
  });
  ASSERT_EQ(p.Snapshots().size(), 2u);
  const Snapshot& a = p.Snapshots()[0];
  EXPECT_TRUE(a.Contains("Sélectionner l'exercice puis [ENTREE]"));
  EXPECT_EQ(a.Attr(6, 4), 0x71);  // role 1 on exercise 1's colon
  EXPECT_EQ(a.Attr(6, 5), 0x17);
  const Snapshot& b = p.Snapshots()[1];
  // The row left behind must return to its normal colours, or two exercises would look selected.
  EXPECT_EQ(b.Attr(6, 4), 0x17);
  EXPECT_EQ(b.Attr(6, 5), 0x71);
  // Escape clears the bottom area.
  EXPECT_FALSE(p.Current().Contains("Sélectionner"));
}

// Row 7 is exercise 7 - 3 = 4. The first click there only moves the selection from 1, so a single
// click on another row never starts an exercise, as the last case shows by still being cancelled.
TEST(StudentScreens, PickExerciseClicks) {
  // A click on another row selects it; a second click on it confirms.
  EXPECT_EQ(Pick(Script().Click(30, 7).Click(30, 7), 1), 4);
  // A click on the selected row confirms at once.
  EXPECT_EQ(Pick(Script().Click(10, 5), 2), 2);
  // A click then Escape cancels.
  EXPECT_EQ(Pick(Script().Click(10, 6).Key("Esc"), 2), 0);
}

}  // namespace
}  // namespace ombi
