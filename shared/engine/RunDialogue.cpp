// SKETCH, TRADUCTION and DIVERS: a statement, then for each reply group its
// cue and the student's reply, which any accepted variant makes right.
#include <algorithm>
#include <string>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/AnswerUntilRight.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MatchReply.h"
#include "shared/engine/ReplyGroup.h"
#include "shared/engine/ShowWholeText.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/ScreenSave.h"
#include "shared/screen/Windows.h"
#include "shared/text/LineEnds.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kCueLowestRow = 17;  // a cue below it first scrolls the work area
constexpr int kRowWidth = 78;      // an answer field's rows end at column 78

// The next line of the part; false at its end (that line is not taken).
bool NextPartLine(Context& ctx, int partEnd, std::string& line) {
  int& cursor = ctx.lesson.lineCursor;
  if (cursor >= partEnd) return false;
  line = ctx.lesson.lesson.Line(cursor++);
  return true;
}

// The lesson's text drawn at once and kept for F2. Built again from the main
// text: a later part of a free exercise finds the last group of the part
// before it in the word table.
void ShowTextForReview(Context& ctx) {
  int& cursor = ctx.lesson.lineCursor;
  const int kept = cursor;
  cursor = 1;
  BuildWordTable(ctx);
  cursor = kept;
  ShowWholeText(ctx, false);
  SaveTextScreen(ctx);
  WaitAndClear(ctx);
}

void WriteStatementLine(TextScreen& scr, const std::string& line) {
  scr.Write(line);
  // A line of the window's whole width has ended its row already.
  if (line.empty() || scr.WhereX() != 1) scr.Write("\r\n");
}

int WindowHeight(const TextScreen& scr) { return scr.WindowBottom() - scr.WindowTop() + 1; }

// The field holds the longest variant, at least to the end of the next row.
int FieldLength(int col, const ReplyGroup& g) {
  const int standard = 156 - col;
  return std::max(standard, std::min(kTextMax, g.longest + 10));
}

// Writes the cue at the cursor and gives the answer field after it: its
// place, and a length that holds the group's longest variant.
void WriteCue(Context& ctx, const std::string& cue, const ReplyGroup& g, int& col, int& row,
              int& maxLength) {
  TextScreen& scr = ctx.Scr();
  if (scr.WhereY() > kCueLowestRow) {
    const int x = scr.WhereX();
    scr.Write("\r\n\r\n");
    scr.GotoXY(x, kCueLowestRow);
  }
  scr.Write(cue);
  col = scr.WhereX();
  row = scr.WhereY();
  maxLength = FieldLength(col, g);
  // A long cue or a long field: the area scrolls so that the field fits.
  const int over = row + maxLength / kRowWidth - WindowHeight(scr);
  if (over > 0) {
    scr.GotoXY(1, WindowHeight(scr));
    for (int i = 0; i < over; ++i) scr.Write("\n");
    row -= over;
    scr.GotoXY(col, row);
  }
}

// Reads the remaining groups so that the line cursor ends after the dialogue.
void PassRemainingGroups(Context& ctx, int partEnd) {
  const int end = std::min(partEnd, ctx.lesson.lesson.lineCount);
  while (ctx.lesson.lineCursor < end)
    if (!ReadGroupVariants(ctx, partEnd)) return;
}

// One group's reply taken until right; false when the student escaped.
bool TakeReply(Context& ctx, ReplyGroup& g, int col, int row, int maxLength, HelpKind help) {
  const auto check = [&](std::string& typed) {
    if (help == HelpKind::kPartReview && ReviewAsked(typed)) {
      ShowMessage(ctx, Cp("[ESC] pour revenir à l'exercice"));
      EnterWorkArea(ctx);
      ReviewTextScreen(ctx);
      ShowMessage(ctx, "[F2] pour revoir le texte");
      EnterWorkArea(ctx);
      return Verdict::kAgain;  // no tone for it, and it costs nothing
    }
    const bool right = typed.find(kCursorMark) == std::string::npos && MatchReply(ctx, g, typed);
    return right ? Verdict::kRight : Verdict::kWrong;
  };
  std::string typed;
  if (!AnswerUntilRight(ctx,
                        {.col = col,
                         .row = row,
                         .maxLength = maxLength,
                         .fieldRole = kRoleInverse,
                         .exitRole = kRoleNormal,
                         .helpKind = help,
                         .block = &g.model},
                        typed, {.check = check}))
    return false;
  SetColourRole(ctx, kRoleBright);
  ShowRows(ctx, ctx.text.table.work2, row, col, kSpeedInstant);
  SetColourRole(ctx, kRoleNormal);
  return true;
}

}  // namespace

RoutineResult RunDialogue(Context& ctx, ExerciseCounts& counts, RunPlace) {
  TextScreen& scr = ctx.Scr();
  const int partEnd = PartEnd(ctx);
  bool& review = ctx.engine.reviewEnabled;
  HelpKind help = HelpKind::kPartRun;

  std::string line;
  bool more = NextPartLine(ctx, partEnd, line);
  if (more && line.size() > 1 && line.compare(0, 2, "#2") == 0) {
    if (!review) ShowTextForReview(ctx);
    ShowMessage(ctx, Cp("[F2] pour consulter à nouveau le texte"));
    EnterWorkArea(ctx);
    review = true;
    help = HelpKind::kPartReview;
    more = NextPartLine(ctx, partEnd, line);
  } else {
    review = false;
  }

  while (more && (line.empty() || line[0] != '*')) {
    WriteStatementLine(scr, line);
    more = NextPartLine(ctx, partEnd, line);
  }
  scr.Write("\r\n");

  const int end = std::min(partEnd, ctx.lesson.lesson.lineCount);
  while (ctx.lesson.lineCursor < end) {
    if (!ReadGroupVariants(ctx, partEnd)) break;
    ReplyGroup g = PrepareGroup(ctx, counts);
    int col = 1, row = 1, maxLength = 0;
    WriteCue(ctx, ctx.text.table.titles[1], g, col, row, maxLength);
    if (HasNoWord(g.model, ctx.text.table.dictionary)) {
      // Nothing to answer: what follows starts on a row of its own.
      if (scr.WhereX() != 1) scr.Write("\r\n");
      continue;
    }
    if (!TakeReply(ctx, g, col, row, maxLength, help)) {
      PassRemainingGroups(ctx, partEnd);
      return RoutineResult::Abandoned;
    }
  }
  return RoutineResult::Completed;
}

RoutineResult RunSketchWithText(Context& ctx, ExerciseCounts& counts, RunPlace place) {
  // The student reads the text as it is written; the editor shows it at once.
  ShowWholeText(ctx, place == RunPlace::Student);
  ctx.Scr().Write("\r\n");
  return RunDialogue(ctx, counts, place);
}

}  // namespace ombi
