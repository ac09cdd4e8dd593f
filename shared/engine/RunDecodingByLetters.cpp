// O: DECRYPTAGE 2. The chosen words of each block are written in a secret
// alphabet; under each of the 26 code symbols the student types the letter
// it stands for, and the text shows every guess at once.
#include <array>
#include <string>

#include "shared/Context.h"
#include "shared/engine/CodedText.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MaskedWorkingText.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/FoundWords.h"
#include "shared/text/SplitText.h"

namespace ombi {
namespace {

constexpr int kKeyRow = 18, kSlotRow = 19, kPanelCol = 63;
constexpr char kEmpty = '_';

int SlotCol(int k) { return 2 * k + 6; }  // slots 1 to 26: columns 8 to 58

// The letter under each code symbol, as the student has it.
struct LetterSlots {
  std::array<char, 27> content{};  // slots 1..26
  std::array<bool, 27> locked{};
  LetterSlots() { content.fill(kEmpty); }
  bool Holds(char letter) const {
    for (int k = 1; k <= 26; ++k)
      if (content[k] == letter) return true;
    return false;
  }
};

// What a typed or clicked letter becomes in a slot: lower case without accent.
char SlotLetter(char c) {
  const std::string folded = FoldKey(std::string_view(&c, 1));
  if (folded[0] >= 'A' && folded[0] <= 'Z') return static_cast<char>(folded[0] - 'A' + 'a');
  return c == ' ' ? kEmpty : c;
}

class LetterDecoding {
 public:
  LetterDecoding(Context& ctx, int block, const std::string& symbols, const std::string& code)
      : ctx_(ctx), block_(block), symbols_(symbols), code_(code) {
    // The solution of slot k: the letter whose code is the k-th symbol.
    for (int k = 1; k <= 26; ++k)
      for (int n = 0; n < 26; ++n)
        if (code_[n] == symbols_[k - 1]) solution_[k] = static_cast<char>('a' + n);
  }

  // The work loop; false when Escape abandoned the exercise.
  bool Run(const BlockPlace& place) {
    WordTable& t = ctx_.text.table;
    int k = 1;
    bool changed = true;
    while (!SameText(t.work, t.blocks[block_], t.dictionary)) {
      if (changed) {
        ShowMessage(ctx_, MouseInUse(ctx_) ? "CLIQUER OU TAPER LA LETTRE SOUS CHAQUE CODE"
                                           : "TAPER LES LETTRES SOUS CHAQUE CODE");
        WriteCodedText(ctx_, block_, place, code_);
        DrawKeyRow();
      }
      DrawSlotsAndPanel();
      const char before = slots_.content[k];
      std::string answer(1, before);
      EnterWorkArea(ctx_);
      const AnswerResult a = TakeAnswer(ctx_,
                                        {.col = SlotCol(k),
                                         .row = kSlotRow,
                                         .maxLength = 1,
                                         .fill = kEmpty,
                                         .mode = FieldMode::kLetters,
                                         .fieldRole = kRoleInverse,
                                         .exitRole = kRoleHighlight,
                                         .fixed = true,
                                         .helpKind = HelpKind::kLetterAndEnd,
                                         .blockNumber = block_,
                                         .block = &t.blocks[block_],
                                         .expected = std::string(1, solution_[k])},
                                        answer, HelpCounter(ctx_));
      if (a.escaped) return false;
      slots_.content[k] = answer.empty() ? kEmpty : answer[0];
      int chosen = 0;  // a slot chosen by a click
      bool emptied = false;
      if (a.clickButtons >= 1) {
        const int col = a.lastClickCol, row = a.lastClickRow;
        if ((row == kKeyRow || row == kSlotRow) && col >= kPanelCol && col < kPanelCol + 13) {
          slots_.content[k] = static_cast<char>((row == kKeyRow ? 'a' : 'n') + col - kPanelCol);
        } else if (row == kSlotRow && col >= SlotCol(1) && col <= SlotCol(26) && col % 2 == 0) {
          const int j = (col - 6) / 2;
          if (slots_.content[j] != kEmpty) {
            chosen = j;
            if (j != k) {
              Empty(j);
              emptied = true;
            }
          }
        }
      }
      if (a.confirmed) slots_.locked[k] = true;
      Apply(k, before);
      changed = emptied || slots_.content[k] != before;
      k = NextSlot(k, chosen, a.leftField);
    }
    DrawSlotsAndPanel();
    return true;
  }

  void DrawSlotsAndPanel() {
    DrawSlotRow();
    TextScreen& scr = ctx_.Scr();
    for (int n = 0; n < 26; ++n) {
      const char letter = static_cast<char>('a' + n);
      SetColourRole(ctx_, slots_.Holds(letter) ? kRoleHighlight : kRoleNormal);
      scr.GotoXY(kPanelCol + n % 13, n < 13 ? kKeyRow : kSlotRow);
      scr.Write(std::string(1, static_cast<char>('A' + n)));
    }
    SetColourRole(ctx_, kRoleNormal);
  }

  void DrawSlotRow() {
    EnterWorkArea(ctx_);
    SetColourRole(ctx_, kRoleNormal);
    for (int k = 1; k <= 26; ++k) {
      ctx_.Scr().GotoXY(SlotCol(k), kSlotRow);
      ctx_.Scr().Write(std::string(1, slots_.content[k]));
    }
  }

 private:
  void DrawKeyRow() {
    EnterWorkArea(ctx_);
    SetColourRole(ctx_, kRoleHighlight);
    for (int k = 1; k <= 26; ++k) {
      ctx_.Scr().GotoXY(SlotCol(k), kKeyRow);
      ctx_.Scr().Write(std::string(1, symbols_[k - 1]));
    }
    SetColourRole(ctx_, kRoleNormal);
  }

  // Slot j becomes empty and unlocked, its symbol back in the text.
  void Empty(int j) {
    slots_.content[j] = kEmpty;
    slots_.locked[j] = false;
    SetCodedLetter(ctx_.text.table, block_, kEmpty, symbols_[j - 1]);
  }

  // Slot k's new content goes into the text; the same letter under another
  // symbol is taken away from there.
  void Apply(int k, char before) {
    char& c = slots_.content[k];
    c = SlotLetter(c);
    if (c == kEmpty) slots_.locked[k] = false;
    if (c != kEmpty)
      for (int j = 1; j <= 26; ++j)
        if (j != k && slots_.content[j] == c) Empty(j);
    if (c != before) SetCodedLetter(ctx_.text.table, block_, c, symbols_[k - 1]);
  }

  // The slot of the next turn: the one clicked; after the left arrow the
  // nearest unlocked one before; else the nearest unlocked one after. With
  // every slot locked, the same slot again.
  int NextSlot(int k, int chosen, bool back) const {
    if (chosen) return chosen;
    for (int step = 1; step <= 26; ++step) {
      const int j = back ? (k - 1 - step + 26 * 2) % 26 + 1 : (k - 1 + step) % 26 + 1;
      if (!slots_.locked[j]) return j;
    }
    return k;
  }

  Context& ctx_;
  const int block_;
  const std::string& symbols_;
  const std::string& code_;
  std::array<char, 27> solution_{};
  LetterSlots slots_;
};

}  // namespace

RoutineResult RunDecodingByLetters(Context& ctx, ExerciseCounts& counts, RunPlace) {
  const int minLength = TakeParameters(ctx).number;
  ReadChoiceLists(ctx, minLength);
  // Its items are counted by block, so a text with nothing to code is caught here.
  if (!AnyChosenToken(ctx, minLength)) return ExerciseImpossible(ctx);
  const std::string symbols = CodeSymbols(CodeSymbolSet::Letters);
  WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b) {
    const std::string code = DrawCodeOfLetter(ctx, symbols);
    counts.itemCount += 26;
    counts.timeAllowance += 130;
    BuildWorkingText(ctx, b, [&](const std::string& w) {
      if (!IsChosenToken(ctx, w, b, minLength)) return w;
      int letters = 0;
      return EncodeWord(w, code, letters);
    });
    t.work2 = t.work;  // the coded copy that the guesses are written from
    BlockPlace place;
    if (!PlaceBlock(ctx, b, kLastCodedRow, place, TextLayout::Block))
      return ExerciseImpossible(ctx);
    LetterDecoding decoding(ctx, b, symbols, code);
    if (!decoding.Run(place)) return RoutineResult::Abandoned;
    ShowFoundBlock(ctx, b, place);
    if (b < t.blockCount) {
      WaitBeforeNextBlock(ctx, b);
      // The block once more as it was left, the cursor after it.
      decoding.DrawSlotRow();
      ShowFoundBlock(ctx, b, place);
    }
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
