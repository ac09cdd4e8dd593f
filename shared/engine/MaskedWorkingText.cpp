/*
 * Keeps a masked copy of a block's rows in the word table and uncovers it from typed words until
 * it equals the block again. The copy is the state shared by the steps: building it comes first,
 * since placing the block measures it and each turn compares, draws and changes it. Placing fixes
 * the start and last row that later drawing and blanking rely on. When a minimum length below 1
 * leaves the choice to word lists, those must be read before any token is tested.
 */
#include "shared/engine/MaskedWorkingText.h"

#include <algorithm>
#include <string>

#include "shared/Context.h"
#include "shared/engine/CandidateWords.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/MessageField.h"
#include "shared/engine/WordPairList.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Windows.h"
#include "shared/text/BlockRows.h"
#include "shared/text/FoundWords.h"
#include "shared/text/LayoutEnd.h"
#include "shared/text/SplitText.h"
#include "shared/text/WordLookups.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kWorkCols = 78, kWorkRows = 19;

// The last row that the title and the rows reach from the place. The cursor
// left at the start of a line has written nothing there.
int LastRowFrom(std::string_view title, const WordRows& rows, TextPlace from) {
  const TextPlace end = LayoutEnd(title, rows, from);
  // A text starting on row 3 whose layout ends at column 1 of row 5 reaches row 4.
  return end.col == 1 && end.row > from.row ? end.row - 1 : end.row;
}

}  // namespace

bool IsChosenToken(const Context& ctx, std::string_view token, int block, int minLength) {
  // The cast keeps the comparison signed: against an unsigned size, a minimum of -1 would become a
  // huge number and refuse every token.
  if (static_cast<int>(token.size()) < minLength) return false;
  return minLength >= 1 || IsInWordList(ctx.engine.candidates->All(), token, block);
}

void ReadChoiceLists(Context& ctx, int minLength) {
  // A negative length asks for the lists as 0 does: without them the lists
  // of an earlier exercise would decide.
  if (minLength <= 0) ReadPresetLists(ctx);
}

void BuildWorkingText(Context& ctx, int block,
                      const std::function<std::string(const std::string& token)>& mask) {
  WordTable& t = ctx.text.table;
  // Starts from a fresh copy of the block's rows, so masks of an earlier block are gone and the
  // block itself stays whole for the comparison in TypeWordsUntilFound.
  t.work = BlockRows(t.dictionary, t.blocks[block]);
  for (int s = 1; s <= t.work.rowCount; ++s) {
    WordList& row = t.work.rows[s];
    for (int j = 1; j <= row.wordCount; ++j) row.words[j] = mask(row.words[j]);
  }
}

bool AnyChosenToken(const Context& ctx, int minLength) {
  const WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b) {
    // Reads the blocks and not the working text, so it can be called before BuildWorkingText.
    const WordRows rows = BlockRows(t.dictionary, t.blocks[b]);
    for (int s = 1; s <= rows.rowCount; ++s)
      for (int j = 1; j <= rows.rows[s].wordCount; ++j)
        if (IsChosenToken(ctx, rows.rows[s].words[j], b, minLength)) return true;
  }
  return false;
}

bool PlaceBlock(Context& ctx, int block, int lastRow, BlockPlace& place, TextLayout layout) {
  const WordTable& t = ctx.text.table;
  const std::string& title = t.titles[block];
  const WordRows own = BlockRows(t.dictionary, t.blocks[block]);
  // With the Working layout this measures t.work, which must already hold this block. The larger
  // of the two rows counts, because the text changes from masked to found while its place stays
  // fixed.
  auto reach = [&](TextPlace from) {
    const int last = LastRowFrom(title, own, from);
    return layout == TextLayout::Block ? last : std::max(last, LastRowFrom(title, t.work, from));
  };
  // The cursor as the runner or the block before left it, in the work window.
  TextPlace from{ctx.Scr().CursorCol() - 1, ctx.Scr().CursorRow() - 2};
  // The offsets above turn screen positions into window ones: column 2, row 3 becomes 1, 1. A
  // cursor outside the window falls back to the top left.
  if (from.col < 1 || from.col > kWorkCols || from.row < 1 || from.row > kWorkRows) from = {1, 1};
  EnterWorkArea(ctx);
  // A block already at the top left would gain no room from clearing.
  if (from.row > 1 || from.col > 1) {
    if (reach(from) > lastRow) {
      ClearWorkArea(ctx);
      from = {1, 1};
    }
  }
  place.col = from.col;
  place.row = from.row;
  place.lastRow = reach(from);
  ctx.Scr().GotoXY(from.col, from.row);
  return place.lastRow <= lastRow;
}

void WriteBlockTitle(Context& ctx, int block, const BlockPlace& place) {
  EnterWorkArea(ctx);
  SetColourRole(ctx, kRoleNormal);
  ctx.Scr().GotoXY(place.col, place.row);
  ctx.Scr().Write(ctx.text.table.titles[block]);
}

void EndTurnText(Context& ctx, const BlockPlace& place) {
  TextScreen& scr = ctx.Scr();
  SetColourRole(ctx, kRoleNormal);
  if (scr.WhereX() > 1) scr.ClrEol();
  // With the cursor at column 5 of row 4 and lastRow 6, the rest of row 4 is blanked, then rows 5
  // and 6. At column 1 nothing was written on row 4, so the loop takes that row whole.
  for (int row = scr.WhereY() + (scr.WhereX() > 1 ? 1 : 0); row <= place.lastRow; ++row) {
    scr.GotoXY(1, row);
    scr.ClrEol();
  }
}

bool TypeWordsUntilFound(Context& ctx, int block, const WordTyping& how,
                         const std::function<void()>& draw) {
  WordTable& t = ctx.text.table;
  // Declared outside the loop so that the words left over reach the next field. noTable stands in
  // when the kind gives no code table, as RevealFoundWords is passed a string in either case.
  std::string typed, noTable;
  while (!SameText(t.work, t.blocks[block], t.dictionary)) {
    draw();
    FieldSpec field = MessageField(ctx, "MOTS DU TEXTE : ");
    field.helpKind = how.help;
    field.blockNumber = block;
    const AnswerResult a = TakeAnswer(ctx, field, typed, HelpCounter(ctx));
    if (a.escaped) return false;
    bool found = false;
    typed =
        RevealFoundWords(t, block, SplitWords(typed), t.work, how.revealLetters, how.recordCodes,
                         how.codeAlphabet, how.codeTable ? *how.codeTable : noTable, found);
    if (!found && !a.helpUsed) ErrorTone(ctx);
  }
  return true;
}

void ShowFoundBlock(Context& ctx, int block, const BlockPlace& place) {
  WriteBlockTitle(ctx, block, place);
  TextScreen& scr = ctx.Scr();
  // The rows start where the title left the cursor, so the title has to be written first.
  ShowRows(ctx, ctx.text.table.work, scr.WhereY(), scr.WhereX(), kSpeedInstant);
  HoldCursor(ctx, true);
}

void WaitBeforeNextBlock(Context& ctx, int block) {
  if (block < ctx.text.table.blockCount) HoldCursor(ctx, false);
}

}  // namespace ombi
