// DICTEE: each part of the text is written at the top of the work window and
// retyped in a field lower down, while the model is covered a given number of
// characters ahead of the typing.
#include <algorithm>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/DictationParts.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/LineEnds.h"
#include "shared/text/Portions.h"
#include "shared/text/TextStrings.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kSpeedSlow = 1;       // 80 ms a letter: the model first written
constexpr int kFieldTitleRow = 10;  // the field's title: nine rows under the model's

// Where a part is drawn after its title, and where its first letter stands.
struct PartPlace {
  int drawCol, drawRow, col, row;
};

// The title from column 1 of the row, then the place of the part after it:
// the part follows the title on its row, as the text does; a part that starts
// with line ends (the first one of a block whose title ends its line) starts
// that many rows below.
PartPlace WriteTitle(Context& ctx, const std::string& title, int row, int lineEnds) {
  TextScreen& scr = ctx.Scr();
  scr.GotoXY(1, row);
  scr.Write(title);
  const int x = scr.WhereX(), y = scr.WhereY();
  if (lineEnds == 0) return {x, y, x, y};
  return {x, y, 1, y + lineEnds};
}

// The title, then the part; where the part was drawn from.
PartPlace ShowModel(Context& ctx, const std::string& title, const TextBlock& part, int lineEnds,
                    int speed) {
  const PartPlace at = WriteTitle(ctx, title, 1, lineEnds);
  ShowBlock(ctx, part, at.drawRow, at.drawCol, speed);
  return at;
}

// The cell of each character of the model text as the model stands on the
// screen, drawn from the place: its rows end where its lines (verse) or the
// layout ended them. A blank takes the cell after the character before it.
std::vector<CellPlace> ModelCells(const TextScreen& scr, const std::string& model,
                                  const PartPlace& at) {
  const int width = scr.WindowRight() - scr.WindowLeft() + 1;
  const auto glyph = [&](CellPlace c) {
    return scr.GetCell(scr.WindowLeft() + c.col - 1, scr.WindowTop() + c.row - 1).ch;
  };
  const auto next = [&](CellPlace c) {
    return c.col < width ? CellPlace{c.col + 1, c.row} : CellPlace{1, c.row + 1};
  };
  std::vector<CellPlace> cells;
  CellPlace scan{at.drawCol, at.drawRow};
  for (const char ch : model) {
    if (ch == ' ') {
      const CellPlace before = cells.empty() ? scan : cells.back();
      const CellPlace after = next(before);
      cells.push_back(cells.empty() || after.row != before.row ? before : after);
      continue;
    }
    while (scan.row < kFieldTitleRow && glyph(scan) != static_cast<uint8_t>(ch)) scan = next(scan);
    if (scan.row >= kFieldTitleRow) break;  // the rest was not drawn above the field
    cells.push_back(scan);
    scan = next(scan);
  }
  return cells;
}

// One part, retyped until right. False when the student escaped.
bool RunPart(Context& ctx, const std::string& title, int lead) {
  TextBlock& part = ctx.text.table.partBlock;
  const Dictionary& d = ctx.text.table.dictionary;
  TextScreen& scr = ctx.Scr();
  ShowMessage(ctx, Cp("Retaper le texte caché"));
  ClearWorkArea(ctx);
  // The field's first letter stands nine rows under the model's: the title
  // and the line ends after it move both alike.
  const int lineEnds = LeadingLineEnds(part, d);
  const PartPlace drawn = ShowModel(ctx, title, part, lineEnds, kSpeedSlow);
  const std::string model = BlockToText(part, d);
  // The cover hides the model's own cells, wherever its lines end.
  const std::vector<CellPlace> cells = ModelCells(scr, model, drawn);
  SayAloud(ctx, model, SpeechPace::Dictation);  // option V: heard before it is covered
  std::string answer;
  for (bool correct = false; !correct;) {
    const PartPlace at = WriteTitle(ctx, title, kFieldTitleRow, lineEnds);
    const AnswerResult typed = TakeAnswer(ctx,
                                          {.col = at.col,
                                           .row = at.row,
                                           .maxLength = kPartAnswerMax,
                                           .fieldRole = kRoleNormal,
                                           .exitRole = kRoleNormal,
                                           .helpKind = HelpKind::kCover,
                                           .coverLead = lead,
                                           .coverCells = cells,
                                           .block = &part,
                                           .expected = model},
                                          answer, HelpCounter(ctx));
    if (typed.escaped) return false;
    // F1 only ends the field: the answer is checked as it stands.
    correct = CheckTypedText(answer, part, d);
    // The whole model again, the cover's cells with it.
    for (int r = 1; r < kFieldTitleRow; ++r) {
      scr.GotoXY(1, r);
      scr.ClrEol();
    }
    ShowModel(ctx, title, part, lineEnds, kModelSpeedQuick);
    if (!correct) {
      ErrorTone(ctx);
      ++HelpCounter(ctx);
    }
  }
  return true;
}

}  // namespace

RoutineResult RunDictation(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const int lead = TakeParameters(ctx).number;
  if (!HasLetters(ctx.text.table)) return ExerciseImpossible(ctx);  // nothing to retype
  return PlayDictationParts(ctx, counts, lead,
                            [&](const std::string& title) { return RunPart(ctx, title, lead); });
}

}  // namespace ombi
