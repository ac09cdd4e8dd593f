/*
 * Draws the header row and the lesson's exercise table, and moves a marked colon over that table
 * to choose an exercise. The table takes each row's text from a callback, and the selection relies
 * on the rows left on the screen, so the list must be shown before an exercise is picked. The
 * header row and the colon are drawn in full-screen coordinates, and that window is left again
 * through SetWindow.
 */
#include "shared/classroom/StudentScreens.h"

#include <string>

#include "shared/Context.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/classroom/StudentState.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

// The small centred dot of the separator. In code page 850 it is 250: 249 there
// is the diaeresis, which the terminal would show.
constexpr char kDot = static_cast<char>(250);

// n right-aligned with blanks in width characters.
std::string Num(long n, std::size_t width) {
  std::string s = std::to_string(n);
  // A number wider than the field is kept whole: 1234 in width 3 pushes what follows one column
  // right.
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Cuts or pads to exactly width bytes, one column each in code page 850, so a shorter text fully
// covers a longer one.
std::string Fit(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width));
  t.resize(width, ' ');
  return t;
}

std::string TwoDigits(int n) {
  std::string s = std::to_string(n % 100);
  return s.size() < 2 ? "0" + s : s;
}

bool HasHelpKey(const ExerciseCode& code) {
  const ExerciseKind* k = FindKindOfCode(code);
  return k && k->helpKey;
}

}  // namespace

void ShowStatusLine(Context& ctx, const StudentState& st, bool withExercise, bool withResult,
                    const RunFigures& figures) {
  ShowStatusLine(ctx, st.name, st.lessonName, withExercise, withResult, figures);
}

void ShowStatusLine(Context& ctx, std::string_view programField, std::string_view lessonName,
                    bool withExercise, bool withResult, const RunFigures& figures) {
  TextScreen& scr = ctx.Scr();
  // Taken in screen coordinates before the window changes, for the return at the end.
  const int col = scr.CursorCol(), row = scr.CursorRow();
  scr.Window(1, 1, kScreenCols, kScreenRows);
  SetColourRole(ctx, kRoleNormal);
  scr.GotoXY(2, 1);
  scr.Write(Fit(programField, 8));
  scr.GotoXY(10, 1);
  scr.Write(Cp(" ║ ") + Fit(lessonName, 8));
  scr.GotoXY(21, 1);
  // The 47 blanks clear columns 23 to 69, where an earlier call may have left a title, the help
  // key or a run's figures.
  scr.Write(Cp(" ║") + std::string(47, ' ') + Cp("║"));
  const ExerciseList& list = ctx.lesson.exercises;
  const int n = ctx.engine.currentExercise;
  const bool haveEntry = n >= 1 && n <= list.count;
  if (withExercise && haveEntry) {
    scr.GotoXY(24, 1);
    scr.Write(Num(n, 2) + ' ' + kDot + ' ' + Fit(list.Entry(n).title, 20));
  }
  if (withResult) {
    scr.GotoXY(58, 1);
    std::string s{kDot, ' '};
    const int elapsed = figures.elapsed < 0 ? 0 : figures.elapsed;
    // 125 seconds with a help of 3 gives " 2:05( 3)".
    s += Num(elapsed / 60, 2) + ':' + TwoDigits(elapsed % 60) + '(';
    s += figures.helpOfRun <= 0 ? std::string(" -") : Num(figures.helpOfRun, 2);
    s += ')';
    scr.Write(s);
  }
  // The label takes columns 62 to 68, which the run's figures also use, so it is left out when
  // they are shown.
  if (withExercise && !withResult && haveEntry && HasHelpKey(list.Entry(n).code)) {
    SetColourRole(ctx, kRoleBright);
    scr.GotoXY(62, 1);
    scr.Write("F1-Aide");
    SetColourRole(ctx, kRoleNormal);
  }
  UpdateClock(ctx, true, kClockTimeOfDay);
  SetWindow(ctx, 0, 0, 0, 0);
  // GotoXY counts from the window's corner: in a window starting at column 2, screen column 6 is
  // column 5.
  scr.GotoXY(col - scr.WindowLeft() + 1, row - scr.WindowTop() + 1);
}

void ShowExerciseRows(Context& ctx, std::string_view header,
                      const std::function<std::string(int, const ExerciseEntry&)>& rowOf) {
  ClearWorkArea(ctx);
  SetColourRole(ctx, kRoleHighlight);
  WriteAt(ctx, 1, 1, header);
  ClrEol(ctx);
  SetColourRole(ctx, kRoleNormal);
  const ExerciseList& list = ctx.lesson.exercises;
  for (int i = 1; i <= list.count; ++i) WriteAt(ctx, 2, i + 1, rowOf(i, list.Entry(i)));
}

void ShowExerciseList(Context& ctx, const LessonRecord& record) {
  const auto rowOf = [&ctx, &record](int i, const ExerciseEntry& e) {
    // Results stored for another exercise come back as an empty slot, so that row shows dashes for
    // passages and score.
    const ResultSlot slot = CountedSlot(record, i, ctx.lesson.exercises);
    std::string line = Num(i, 2) + " : " + Fit(e.title, 20) + "   ";
    line += slot.passages == 0 ? std::string(" -") : Num(slot.passages, 2);
    line += std::string(7, ' ');
    line += e.help == 0 ? std::string("  -") : Num(e.help, 3);
    line += std::string(6, ' ');
    if (e.time == 0)
      line += "  -:- ";
    else
      line += Num(e.time / 60, 3) + ':' + TwoDigits(e.time % 60);
    line += std::string(5, ' ');
    line += slot.score == 0 ? std::string("   - ") : Num(slot.score, 5);
    return line;
  };
  ShowExerciseRows(ctx, "      EXERCICES           Passages   Aide(%)    Temps     Score", rowOf);
}

void PickExercise(Context& ctx, int& n) {
  ShowMessage(ctx, Cp("Sélectionner l'exercice puis [ENTREE]                         [ECHAP]"));
  SelectExercise(ctx, n);
}

void SelectExercise(Context& ctx, int& n) {
  const int count = ctx.lesson.exercises.count;
  if (n < 1 || n > count) n = 1;
  TextScreen& scr = ctx.Scr();
  // Reads n at each call, so it marks whichever exercise n names then. Entry n stands on screen
  // row n + 3, its colon in column 6 after the two-character number and a blank.
  auto colon = [&](int role) {
    scr.Window(1, 1, kScreenCols, kScreenRows);
    SetColourRole(ctx, role);
    scr.GotoXY(6, n + 3);
    scr.Write(':');
    SetColourRole(ctx, kRoleNormal);
    SetWindow(ctx, 0, 0, 0, 0);
  };
  for (;;) {
    colon(kRoleInverse);
    // Keys typed ahead and a button still held are discarded, so one press moves the mark only
    // once.
    DropWaitingKeys(ctx);
    WaitMouseReleased(ctx);
    const InputEvent e = WaitEvent(ctx, {.clockMode = kClockTimeOfDay});
    int m = n;
    bool enter = false, escape = false;
    if (!e.IsKey()) {
      m = e.screenRow - 3;
      WaitMouseReleased(ctx);
      // A click on another row only moves the mark; a click on the marked row confirms it.
      enter = m == n;
    } else {
      switch (e.key) {
        case key::kDown:
          m = n + 1;
          break;
        case key::kUp:
          m = n - 1;
          break;
        case key::kPgDn:
        case key::kEnd:
        case key::kCtrlEnd:
          m = count;
          break;
        case key::kPgUp:
        case key::kHome:
        case key::kCtrlHome:
          m = 1;
          break;
        case key::kEnter:
          enter = true;
          break;
        case key::kEsc:
          escape = true;
          break;
        default:
          break;
      }
    }
    // With 12 exercises, 0 becomes 12 and 13 becomes 1; clicks above or below the list wrap the
    // same way.
    if (m < 1) m = count;
    if (m > count) m = 1;
    // The old mark must go before n changes, or it would stay on the row just left.
    colon(kRoleNormal);
    n = escape ? 0 : m;
    if (enter || escape) break;
  }
  ClearBottomArea(ctx);
}

}  // namespace ombi
