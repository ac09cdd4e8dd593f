#pragma once
// Scenario tests on the headless platform: code run on a fresh context,
// started as the programs start it, with a script of input and lesson lines.
//
// A kind's scenario test runs one exercise of a lesson, then reads the
// screen and the result (the names are in namespace support):
//
//   TEST(Reading, EscapeShowsTheRestAtOnce) {
//     ScriptedPlatform p{Script().Wait(300).Key("Esc").Snap("text").Key("Enter")};
//     const RoutineRun run = RunRoutine(p, {"Il pleut.", "*", "&A", "&Z"});
//     ASSERT_TRUE(run.returned) << p.Report();
//     EXPECT_EQ(run.result, RoutineResult::Completed);
//     EXPECT_EQ(run.counts.itemCount, 999);
//     EXPECT_EQ(TrimRight(SnapshotOf(p, "text").Row(3)), " Il pleut.");
//     EXPECT_EQ(TrimRight(p.Current().Row(3)), "");  // the screen once the routine returned
//   }
//
// Snap("label") keeps the screen as it stands at the program's next wait for
// input; Snapshot gives rows, Text(col, row, len), Attr(col, row) and
// Contains. RunRoutine(p, lines, 2, RunPlace::Editor) runs exercise 2 as the
// editor does. Any other code gets the same fresh context through RunScene:
//
//   RunScene(p, {"Il pleut.", "*", "&A", "&Z"}, [&](Context& ctx) { ... });
//   RunScene<StudentContext>(p, {}, [&](StudentContext& ctx) { ... });
//
// Options, the mouse, the date and the time belong to the platform
// (ScriptedPlatform p{script, {"S"}}; p.SetMousePresent(false)). The other
// helpers: LessonFiles.h (lesson texts and files), TempDir.h (a fresh
// directory), StudentDir.h (a classroom for the student program),
// AnswerField.h (input while the program is busy), ExerciseMenu.h (whole
// runs of the editor over a lesson's exercises), Tmux.h (a real terminal).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/ExerciseRoutine.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentContext.h"

namespace ombi {
namespace support {

// Sets up a fresh context: the start-up (options from the platform), mouse
// and cursor, the student's buttons, and the lesson text of the lines (code
// page 850) with its exercise list, the line cursor on line 1.
void StartScene(Context& ctx, const std::vector<std::string>& lesson);

// Runs body(ctx) on a fresh context of type Ctx; gives what the platform's
// Run gives (0 once body returned, -1 when the script ran out, else the
// program's exit code).
template <class Ctx = Context, class Body>
int RunScene(ScriptedPlatform& p, const std::vector<std::string>& lesson, Body&& body) {
  return p.Run([&](Platform& pl) {
    Ctx ctx(pl);
    StartScene(ctx, lesson);
    body(ctx);
    return 0;
  });
}

// How a routine's run ended.
struct RoutineRun {
  bool returned = false;  // false: it ended the program or waited past the script
  RoutineResult result = RoutineResult::Abandoned;
  ExerciseCounts counts;
  uint16_t help = 0;  // the exercise entry's help counter afterwards
};

// Gets exercise n ready as the student's runner does: the word table built
// from the main text, n's directive read (the line cursor after it), the
// work and bottom areas cleared. Gives the directive's letter.
char PrepareRoutine(StudentContext& ctx, int exercise);

// Exercise n of the lesson run through the dispatch on a fresh student
// context.
RoutineRun RunRoutine(ScriptedPlatform& p, const std::vector<std::string>& lesson, int exercise = 1,
                      RunPlace place = RunPlace::Student);

// Runs exercise 1 of the lesson without input and expects it found
// impossible: the routine returns Impossible with "Exercice impossible ..."
// on the screen. Gives the run for further checks.
RoutineRun ExpectImpossible(const std::vector<std::string>& lesson);

// A platform for the script with no mouse: the student works at the keyboard.
std::unique_ptr<ScriptedPlatform> Keyboard(Script s);

// True when each of the len cells from (col, row) has the attribute.
bool AllAttr(const Snapshot& s, int col, int row, int len, uint8_t attr);

// The snapshot of the label; a missing one fails the test.
const Snapshot& SnapshotOf(const ScriptedPlatform& p, std::string_view label);

// How many tones the program played: each one ends with a silence.
int TonesPlayed(const ScriptedPlatform& p);

// n times the word with a blank between: the lines and parts of the long
// sentences that are split into parts.
std::string Words(std::string_view word, int n);

// The text without its trailing blanks.
std::string TrimRight(std::string s);

}  // namespace support
}  // namespace ombi
