/*
 * Draws the three views from the selections in ViewerState, the score tables and the student
 * record in memory. The scores and detail views turn the selected lesson into a record number with
 * FindLessonRecord, while the global view walks through the records themselves. A view that
 * changes the colour role sets it back to normal before it ends.
 */
#include "viewer/ViewerViews.h"

#include <string>

#include "shared/classroom/StudentScreens.h"
#include "shared/engine/LessonLoad.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "viewer/ViewerContext.h"
#include "viewer/ViewerNotes.h"
#include "viewer/ViewerRecords.h"
#include "viewer/ViewerState.h"

namespace ombi {
namespace {

// Gives exactly width characters, cut or filled with blanks, so that the columns line up whatever
// the length of a name.
std::string Pad(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width));
  t.resize(width, ' ');
  return t;
}

// Right-aligned on five characters: 850 gets two blanks in front. A longer number is kept whole
// and widens its row.
std::string Num5(long n) {
  std::string s = std::to_string(n);
  return s.size() >= 5 ? s : std::string(5 - s.size(), ' ') + s;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

void DrawTableFrame(ViewerContext& ctx) {
  DrawFrame(ctx, {.left = 15, .top = 5, .width = 51, .height = 12}, FrameStyle::Raised);
}

// A record's total as the student program counts it: over the exercises of
// its lesson as the lesson file lists them now, and over every slot when that
// file cannot be read.
long LessonTotalNow(const ViewerContext& ctx, const LessonRecord& record) {
  if (const auto list = ReadLessonExercises(ctx.settings.lessonFile, RecordLesson(record)))
    return ListTotal(record, *list);
  return RecordTotal(record);
}

}  // namespace

void ShowScoresView(ViewerContext& ctx, const ViewerState& vs) {
  const int k = FindLessonRecord(ctx, vs.lesson);
  // Stays empty when the student has no record of the lesson, which turns off both the highlighted
  // row and the extra row below the table.
  const std::string h = k > 0 ? Pad(vs.student, 8) : std::string();
  const int t = FindScoreTable(vs.tables, vs.lesson);
  if (t == 0) {
    ShowNote(ctx, Cp("Scores non disponibles"));
    return;
  }
  const LessonScores& table = vs.tables[t - 1];
  WriteAt(ctx, 26, 2, "MEILLEURS SCORES POUR : " + vs.lesson);
  DrawTableFrame(ctx);
  bool found = false;
  int p = 0;
  for (int e : ScorePlaces(table)) {
    ++p;
    const ScoreEntry& entry = table.Entry(e);
    const bool mine = !h.empty() && Pad(entry.name, 8) == h;
    found = found || mine;
    SetColourRole(ctx, mine ? kRoleHighlight : kRoleNormal);
    // The widths add up to 49, columns 16 to 64, which just fills the frame between its borders at
    // 15 and 65. The first place is on row 6, under the top border.
    WriteAt(ctx, 16, p + 5,
            " " + Pad(entry.name, 8) + Blanks(3) + Pad(entry.cls, 3) + Blanks(10) +
                Pad(entry.totalText, 5) + Blanks(10) + Pad(entry.date, 8) + " ");
  }
  // A student with results but no place in the table gets a row of their own at 18, below the
  // frame, which ends at row 16. The total starts 25 characters in, as in the table.
  if (!h.empty() && !found) {
    SetColourRole(ctx, kRoleHighlight);
    WriteAt(ctx, 16, 18,
            " " + h + Blanks(3) + Blanks(3) + Blanks(10) +
                Num5(LessonTotalNow(ctx, ctx.student.record.Lesson(k))) + Blanks(15) + " ");
  }
  SetColourRole(ctx, kRoleNormal);
}

void ShowDetailView(ViewerContext& ctx, const ViewerState& vs) {
  const int k = FindLessonRecord(ctx, vs.lesson);
  if (k == 0) return;
  ShowExerciseList(ctx, ctx.student.record.Lesson(k));
  // The viewer's own column header over the student program's.
  SetColourRole(ctx, kRoleHighlight);
  WriteAt(ctx, 1, 1, "      EXERCICES           Passages    Aides     Temps     Score");
  ClrEol(ctx);
  SetColourRole(ctx, kRoleNormal);
}

void ShowGlobalView(ViewerContext& ctx, const ViewerState& vs) {
  WriteAt(ctx, 26, 2, "DERNIERS RESULTATS POUR : " + vs.student);
  DrawTableFrame(ctx);
  for (int i = 1; i <= kLessonRecords; ++i) {
    const LessonRecord& record = ctx.student.record.Lesson(i);
    const std::string lesson = RecordLesson(record);
    if (lesson.empty()) continue;
    SetColourRole(ctx, lesson == vs.lesson ? kRoleHighlight : kRoleNormal);
    // The row follows the record number, so a free record leaves its row blank and the others keep
    // their places.
    WriteAt(ctx, 30, i + 5,
            " " + Pad(lesson, 8) + Blanks(5) + Num5(LessonTotalNow(ctx, record)) + " ");
  }
  SetColourRole(ctx, kRoleNormal);
}

}  // namespace ombi
