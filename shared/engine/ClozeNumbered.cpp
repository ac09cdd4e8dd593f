// LACUNAIRE 1: the words of the gaps, sorted and numbered above the text; the
// student gives each gap the number of its word.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/answer/NumberText.h"
#include "shared/answer/TakeNumber.h"
#include "shared/answer/WriteAt.h"
#include "shared/engine/ClozeGaps.h"
#include "shared/engine/ClozeVariants.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/WordPairList.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/Portions.h"
#include "shared/text/WriteTokens.h"

namespace ombi {
namespace {

constexpr char kRule = static_cast<char>(196);
constexpr int kLineWidth = 78;
constexpr int kItemSeconds = 10;
// The list, its rule, a title row and one row of text fill the work window.
constexpr int kListRowsMax = 16;

struct NumberGap {
  std::string word;
  GapPlace place;
  int expected = 0;  // the word's number in the list
  int answer = 0;    // 0: none
  int committed = 0;
  bool Right() const { return committed == expected; }
};

// The numbered list's layout: entry i (from 1) in column group (i - 1) div
// rows, row (i - 1) mod rows.
struct ListLayout {
  int rows = 0, step = 19, first = 2;
};

ListLayout LayoutOf(const std::vector<std::string>& words) {
  bool wide = false;
  for (const std::string& w : words) wide = wide || w.size() > 15;
  const int columns = wide ? 3 : 4;
  const int c = static_cast<int>(words.size());
  return {c / columns + (c % columns > 0 ? 1 : 0), wide ? 24 : 19, wide ? 4 : 2};
}

// The lists in ascending order of their keys, by the exchange of every later
// entry whose key is smaller: words of equal keys keep the order it leaves.
void SortLists(CandidateLists& lists) {
  for (std::vector<std::string>& l : lists.lists)
    for (size_t i = 0; i + 1 < l.size(); ++i)
      for (size_t j = i + 1; j < l.size(); ++j)
        if (FoldKey(l[j]) < FoldKey(l[i])) std::swap(l[i], l[j]);
}

// The list a block's gaps are numbered in: its own, or list 1's when empty.
int ListOf(const CandidateLists& lists, int block) { return lists.List(block).empty() ? 1 : block; }

class NumberedCloze {
 public:
  NumberedCloze(Context& ctx, ExerciseCounts& counts) : ctx_(ctx), counts_(counts) {}

  RoutineResult Run() {
    CandidateLists& lists = *ctx_.engine.candidates;
    const WordTable& t = ctx_.text.table;
    for (int b = 1; b <= t.blockCount; ++b)
      if (LayoutOf(lists.List(ListOf(lists, b))).rows > kListRowsMax)
        return ExerciseImpossible(ctx_);
    SortLists(lists);
    for (int k = 1; k <= kBlocksMax; ++k) used_[k - 1].assign(lists.List(k).size(), false);

    for (block_ = 1; block_ <= t.blockCount; ++block_) {
      WordTable& table = ctx_.text.table;
      table.restBlock = table.blocks[block_];
      list_ = ListOf(lists, block_);
      // A block that falls back on list 1 keeps list 1's marks.
      if (list_ == block_) used_[list_ - 1].assign(lists.List(list_).size(), false);
      while (table.restBlock.sentenceCount > 0) {
        if (!RunPortion()) return RoutineResult::Abandoned;
        if (table.restBlock.sentenceCount > 0) WaitContinue(ctx_);
      }
      if (block_ < table.blockCount) WaitAndClear(ctx_);
    }
    return RoutineResult::Completed;
  }

 private:
  const std::vector<std::string>& Words() const { return ctx_.engine.candidates->List(list_); }

  void ShowList() {
    const std::vector<std::string>& words = Words();
    const ListLayout l = LayoutOf(words);
    const int r0 = ctx_.Scr().WhereY();
    entries_.clear();
    for (int i = 1; i <= static_cast<int>(words.size()); ++i) {
      const GapPlace at{((i - 1) / l.rows) * l.step + l.first, r0 + (i - 1) % l.rows,
                        2 + static_cast<int>(words[i - 1].size())};
      entries_.push_back(at);
      WriteAt(ctx_, at.col, at.row, ZeroPadded(i, 2),
              used_[list_ - 1][i - 1] ? kRoleHighlight : kRoleNormal);
      WriteAt(ctx_, at.col + 2, at.row, " " + words[i - 1], kRoleNormal);
    }
    SetColourRole(ctx_, kRoleNormal);
    ctx_.Scr().GotoXY(1, r0 + l.rows);
    ctx_.Scr().Write(std::string(kLineWidth, kRule));
  }

  // Draws the part block from the portion's start; the first time records
  // the gaps, later draws show each gap's answer and record its place anew.
  void DrawPortion(bool first) {
    TextScreen& scr = ctx_.Scr();
    scr.GotoXY(startCol_, startRow_);
    SetColourRole(ctx_, kRoleNormal);
    int k = 0;
    WriteTokens(ctx_, ctx_.text.table.partBlock, [&](const TokenAt& t) {
      int position = 0;
      if (k >= kPortionGapsMax || !IsClozeTarget(ctx_, t.w, block_, position)) {
        scr.Write(t.w);
        return;
      }
      const GapPlace at{scr.WhereX(), scr.WhereY(), 2};
      if (first) {
        gaps_.push_back({std::string(t.w), at, position});
        counts_.Add(1, kItemSeconds);
        scr.Write("__");
      } else {
        NumberGap& g = gaps_[k];
        g.place = at;
        if (g.answer == g.expected) {
          SetColourRole(ctx_, kRoleBright);
          scr.Write(g.word);
        } else if (g.answer != 0) {
          SetColourRole(ctx_, kRoleAlert);
          scr.Write(ZeroPadded(g.answer, 2));
        } else {
          scr.Write("__");
        }
      }
      ++k;
    });
    // A later draw may end sooner than an earlier one: clear what is left.
    SetColourRole(ctx_, kRoleNormal);
    const int endCol = scr.WhereX(), endRow = scr.WhereY();
    scr.ClrEol();
    for (int r = endRow + 1; r <= lowestRow_; ++r) {
      scr.GotoXY(1, r);
      scr.ClrEol();
    }
    lowestRow_ = std::max(lowestRow_, endRow);
    scr.GotoXY(endCol, endRow);
  }

  // The list entry whose number or word was clicked (from 1), or 0.
  int ClickedEntry(int col, int row) const {
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      const GapPlace& e = entries_[i];
      if (row == e.row && col >= e.col && col <= e.col + e.width) return i + 1;
    }
    return 0;
  }

  // One screenful of the rest block: list, title, text, then passes over the
  // gaps until a pass finds every one right. False on Escape.
  bool RunPortion() {
    ShowMessage(ctx_, MouseInUse(ctx_) ? Cp("Cliquer sur le mot correspondant à chaque blanc")
                                       : Cp("Compléter avec les numéros des mots manquants"));
    ClearWorkArea(ctx_);
    ShowList();
    WordTable& t = ctx_.text.table;
    ctx_.Scr().Write(t.titles[block_]);
    startCol_ = ctx_.Scr().WhereX();
    startRow_ = lowestRow_ = ctx_.Scr().WhereY();
    TakeScreenfulPart(ctx_, t.restBlock, t.partBlock);
    gaps_.clear();
    DrawPortion(true);
    return RunPasses();
  }

  bool RunPasses() {
    const auto open = [&](int i) { return !gaps_[i].Right(); };
    bool done = false, wrong = false;
    const int n = static_cast<int>(gaps_.size());
    while (!done) {
      if (wrong) {
        wrong = false;
        for (const NumberGap& g : gaps_) wrong = wrong || g.committed != g.expected;
        if (wrong) ErrorTone(ctx_);
      }
      int g = 0;
      done = true;
      wrong = false;
      while (g < n) {
        // Only the field just taken says how the student left it.
        bool asked = false;
        GapLeaving how;
        NumberGap& gap = gaps_[g];
        if (!gap.Right()) {
          const int old = gap.answer;
          const AnswerResult a = TakeNumber(ctx_, gap.answer,
                                            {.col = gap.place.col,
                                             .row = gap.place.row,
                                             .role = kRoleInverse,
                                             .expected = gap.expected},
                                            HelpCounter(ctx_));
          if (a.escaped) return false;
          asked = true;
          how = {.click = MouseInUse(ctx_) && a.clickButtons > 0,
                 .left = a.leftField,
                 .col = a.lastClickCol,
                 .row = a.lastClickRow};
          if (how.click) {
            const int entry = ClickedEntry(how.col, how.row);
            if (entry > 0) {
              gap.answer = entry;
              how.click = false;
            }
          }
          if (gap.answer != gap.expected) {
            wrong = true;
            done = false;
          } else if (gap.answer != old) {
            const GapPlace& e = entries_[gap.expected - 1];
            WriteAt(ctx_, e.col, e.row, ZeroPadded(gap.expected, 2), kRoleHighlight);
            used_[list_ - 1][gap.expected - 1] = true;
          }
          if (gap.answer == 0 && old != 0) gap.answer = old;  // an emptied field keeps its number
        }
        for (NumberGap& each : gaps_) each.committed = each.answer;
        std::vector<GapPlace> places;
        for (const NumberGap& each : gaps_) places.push_back(each.place);
        g = GapAfterLeaving(g, how, places, open);
        if (asked) DrawPortion(false);
      }
      // A click can skip gaps: the portion is solved only when all are right.
      for (const NumberGap& each : gaps_) done = done && each.Right();
    }
    return true;
  }

  Context& ctx_;
  ExerciseCounts& counts_;
  int block_ = 1, list_ = 1;
  std::array<std::vector<bool>, kBlocksMax> used_{};  // per list: its numbers already found
  std::vector<GapPlace> entries_;                     // the list's entries on the screen
  std::vector<NumberGap> gaps_;
  int startCol_ = 1, startRow_ = 1;  // where the portion's text starts
  int lowestRow_ = 1;                // the lowest row a draw of the portion reached
};

}  // namespace

RoutineResult RunNumberedCloze(Context& ctx, ExerciseCounts& counts) {
  return NumberedCloze(ctx, counts).Run();
}

}  // namespace ombi
