// LACUNAIRE 2: the gaps show their words' letters as "_"; the student types
// the words. Each block goes on below the previous one.
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/answer/WriteAt.h"
#include "shared/engine/ClozeGaps.h"
#include "shared/engine/ClozeVariants.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/WorkAreaRoom.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "shared/text/LetterMasks.h"
#include "shared/text/Portions.h"
#include "shared/text/WriteTokens.h"

namespace ombi {
namespace {

struct WordGap {
  std::string word;
  GapPlace place;
  std::string answer;     // as in the field: its letters "_" until typed
  std::string committed;  // what the last Enter, or the end of a pass, kept
  bool Right() const { return committed == word; }
  bool Typed() const { return !committed.empty() && committed[0] != '_'; }
};

class TypedCloze {
 public:
  TypedCloze(Context& ctx, ExerciseCounts& counts, bool toneOnWrong)
      : ctx_(ctx), counts_(counts), toneOnWrong_(toneOnWrong) {}

  RoutineResult Run() {
    ShowMessage(ctx_, Cp("Compléter les blancs avec les mots manquants"));
    // The message leaves the cursor in the bottom area: the text starts at
    // the work window's top left.
    FieldPlace start{1, 1};
    WordTable& t = ctx_.text.table;
    for (block_ = 1; block_ <= t.blockCount; ++block_) {
      t.restBlock = t.blocks[block_];
      bool room = true;
      while (t.restBlock.sentenceCount > 0) {
        // Each portion is drawn over the previous one of the block.
        EnterWorkArea(ctx_);
        ctx_.Scr().GotoXY(start.col, start.row);
        start = WriteTitleWithRoom(ctx_, t.titles[block_], t.restBlock);
        TakeScreenfulPart(ctx_, t.restBlock, t.partBlock);
        DrawPortion();
        const int endCol = ctx_.Scr().WhereX(), endRow = ctx_.Scr().WhereY();
        if (!RunPasses()) return RoutineResult::Abandoned;
        ctx_.Scr().GotoXY(endCol, endRow);
        room = EndRow(ctx_);
      }
      HoldCursor(ctx_, true);
      if (block_ < t.blockCount) {
        HoldCursor(ctx_, false);
        if (!room) ClearWorkArea(ctx_);
        start = {ctx_.Scr().WhereX(), ctx_.Scr().WhereY()};
      }
    }
    return RoutineResult::Completed;
  }

 private:
  // Draws the part block at the cursor with its gaps, records them, and
  // clears what an earlier, longer portion left below it.
  void DrawPortion() {
    TextScreen& scr = ctx_.Scr();
    gaps_.clear();
    SetColourRole(ctx_, kRoleNormal);
    WriteTokens(ctx_, ctx_.text.table.partBlock, [&](const TokenAt& t) {
      int position = 0;
      if (static_cast<int>(gaps_.size()) >= kPortionGapsMax ||
          !IsClozeTarget(ctx_, t.w, block_, position)) {
        scr.Write(t.w);
        return;
      }
      const int length = static_cast<int>(t.w.size());
      const std::string mask = MaskLetters(t.w);
      gaps_.push_back({std::string(t.w), {scr.WhereX(), scr.WhereY(), length}, mask, ""});
      counts_.Add(length, length / 2 + 5);
      scr.Write(mask);
    });
    const int endCol = scr.WhereX(), endRow = scr.WhereY();
    const int lastRow = scr.WindowBottom() - scr.WindowTop() + 1;
    scr.ClrEol();
    for (int r = endRow + 1; r <= lastRow; ++r) {
      scr.GotoXY(1, r);
      scr.ClrEol();
    }
    scr.GotoXY(endCol, endRow);
  }

  void ShowCommitted() {
    for (const WordGap& g : gaps_)
      if (g.Typed())
        WriteAt(ctx_, g.place.col, g.place.row, g.committed, g.Right() ? kRoleBright : kRoleAlert);
  }

  // Passes over the gaps until one finds every gap right. False on Escape.
  bool RunPasses() {
    const auto open = [&](int i) { return !gaps_[i].Right(); };
    std::vector<GapPlace> places;
    for (const WordGap& g : gaps_) places.push_back(g.place);
    const int n = static_cast<int>(gaps_.size());
    bool done = false, wrong = false;
    while (!done) {
      if (wrong) {
        wrong = false;
        if (toneOnWrong_)
          for (const WordGap& g : gaps_) wrong = wrong || !g.Right();
        if (wrong) ErrorTone(ctx_);
      }
      int g = 0;
      done = true;
      wrong = false;
      while (g < n) {
        if (g == 0) ShowCommitted();
        // Only the field just taken says how the student left it.
        AnswerResult a;
        WordGap& gap = gaps_[g];
        if (!gap.Right()) {
          done = false;
          a = TakeAnswer(ctx_,
                         {.col = gap.place.col,
                          .row = gap.place.row,
                          .maxLength = gap.place.width,
                          .fill = '_',
                          .mode = FieldMode::kAny,
                          .fieldRole = kRoleInverse,
                          .exitRole = kRoleHighlight,
                          .fixed = true,
                          .helpKind = HelpKind::kLetterAtCursor,
                          .blockNumber = block_,
                          .block = &ctx_.text.table.partBlock,
                          .expected = gap.word},
                         gap.answer, HelpCounter(ctx_));
          if (a.escaped) return false;
          if (!gap.answer.empty() && gap.answer[0] != '_' && gap.answer != gap.word) wrong = true;
        }
        if (a.confirmed || g == n - 1)
          for (WordGap& each : gaps_) each.committed = each.answer.substr(0, kTokenMax);
        const GapLeaving how{.click = MouseInUse(ctx_) && a.clickButtons > 0,
                             .left = a.leftField,
                             .col = a.lastClickCol,
                             .row = a.lastClickRow};
        g = a.confirmed ? n : GapAfterLeaving(g, how, places, open);
      }
    }
    return true;
  }

  Context& ctx_;
  ExerciseCounts& counts_;
  const bool toneOnWrong_;
  int block_ = 1;
  std::vector<WordGap> gaps_;
};

}  // namespace

RoutineResult RunTypedCloze(Context& ctx, ExerciseCounts& counts, bool toneOnWrong) {
  return TypedCloze(ctx, counts, toneOnWrong).Run();
}

}  // namespace ombi
