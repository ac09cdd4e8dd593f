// REPERAGE: the text is shown with some words replaced by others; the
// student gives their number, then names each changed word by typing it or
// clicking on it; at the end the text blinks between its two forms.
#include <string>
#include <string_view>
#include <utility>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/answer/TakeNumber.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MessageField.h"
#include "shared/engine/WordPairList.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/KeyPause.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/Tokens.h"
#include "shared/text/TrimBlanks.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kNoTarget = 99;
constexpr int kWindowRows = 19;
constexpr int kBlinkSteps = 15, kBlinkStepMs = 100;

// The work-window cell a click pointed at; row 99: nothing to capture.
struct PointTarget {
  int col = 0, row = kNoTarget;
};

// The pair whose first word stands at token k of the sentence (a hyphenated
// compound takes tokens k to k + 2, and k moves on to its last token); 0 for
// a word that is not changed.
int PairAt(const Context& ctx, const CodedSentence& s, int& k) {
  const Dictionary& d = ctx.text.table.dictionary;
  const auto pairs = ctx.engine.pairs->Pairs();
  int i = 0;
  if (FindPairWord(pairs, d.Word(s.codes[k]), 1, i)) return i;
  if (k <= s.wordCount - 2 && d.Word(s.codes[k + 1]) == "-") {
    const std::string joined = d.Word(s.codes[k]) + "-" + d.Word(s.codes[k + 2]);
    if (FindPairWord(pairs, joined, 1, i)) {
      k += 2;
      return i;
    }
  }
  return 0;
}

// Draws the whole text with its changed words: mode 0 typed out slowly with
// the changed words like the rest, mode 2 the changed words highlighted, mode
// 3 the found ones in their true form, bright. Gives the word drawn under the
// target (a changed word's second text), or empty.
std::string ShowChangedText(Context& ctx, int mode, PointTarget target) {
  EnterWorkArea(ctx);
  const WordTable& t = ctx.text.table;
  const Dictionary& d = t.dictionary;
  TextScreen& scr = ctx.Scr();
  const int speed = mode == 0 ? kSpeedGuided : kSpeedInstant;
  std::string captured;
  for (int b = 1; b <= t.blockCount; ++b) {
    scr.Write(t.titles[b]);
    const TextBlock& block = t.blocks[b];
    for (int si = 1; si <= block.sentenceCount; ++si) {
      const CodedSentence& s = block.sentences[si];
      for (int k = 1; k <= s.wordCount; ++k) {
        if (speed > 0) UpdateClock(ctx, true, kClockElapsed);
        const std::string& token = d.Word(s.codes[k]);
        const int pair = PairAt(ctx, s, k);
        std::string_view text = token;
        int role = kRoleNormal;
        if (pair > 0) {
          const WordPair& p = ctx.engine.pairs->Entry(pair);
          text = p.found ? p.first : p.second;
          role = mode != 3 ? mode : p.found ? kRoleBright : kRoleNormal;
        }
        SetColourRole(ctx, role);
        const std::string_view n = WordOrBlank(d, s, k + 1), z = WordOrBlank(d, s, k + 2);
        // Redraws leave the keyboard alone: the key that ends the blinking stays.
        if (speed > 0)
          WriteWord(ctx, text, n, z, speed);
        else
          PutWord(ctx, text, n, z);
        SetColourRole(ctx, kRoleNormal);
        const int x = scr.WhereX(), y = scr.WhereY();
        if ((y == target.row && x > target.col) || (x == 1 && y == target.row + 1)) {
          captured = pair > 0 ? ctx.engine.pairs->Entry(pair).second : token;
          target.row = kNoTarget;
        }
      }
    }
    scr.ClrEol();
    // The next block starts on a new line; the last row is not scrolled away.
    if (scr.WhereX() != 1 && scr.WhereY() < kWindowRows) scr.GotoXY(1, scr.WhereY() + 1);
  }
  scr.ClrEol();
  return captured;
}

// True when the pair's first word stands somewhere in the text.
bool PairShown(const Context& ctx, int pair) {
  const WordTable& t = ctx.text.table;
  for (int b = 1; b <= t.blockCount; ++b)
    for (int si = 1; si <= t.blocks[b].sentenceCount; ++si) {
      const CodedSentence& s = t.blocks[b].sentences[si];
      for (int k = 1; k <= s.wordCount; ++k)
        if (PairAt(ctx, s, k) == pair) return true;
    }
  return false;
}

// Keeps the pairs that the student can find: a first word that stands in the
// text and a second text to show in its place.
void DropUnshownPairs(Context& ctx) {
  WordPairList& list = *ctx.engine.pairs;
  for (int i = list.count; i >= 1; --i) {
    if (!list.Entry(i).second.empty() && PairShown(ctx, i)) continue;
    for (int j = i; j < list.count; ++j) list.Entry(j) = list.Entry(j + 1);
    list.Entry(list.count) = WordPair{};
    --list.count;
  }
}

void MarkAllFound(Context& ctx, bool found) {
  WordPairList& list = *ctx.engine.pairs;
  for (int i = 1; i <= list.count; ++i) list.Entry(i).found = found;
}

// Names one changed word by its second text: gives 1 when it names a pair
// not found before. The first pair of that text not yet found is taken, so
// two pairs showing the same text can both be named. A word of a pair
// already found counts nothing, silently; any other word sounds the tone.
int NameWord(Context& ctx, std::string_view word) {
  WordPairList& list = *ctx.engine.pairs;
  bool named = false;
  for (int i = 1; i <= list.count; ++i) {
    WordPair& p = list.Entry(i);
    if (p.second != word) continue;
    named = true;
    if (!p.found) {
      p.found = true;
      return 1;
    }
  }
  if (!named) ErrorTone(ctx);
  return 0;
}

// True when some pair shows the text as its second text.
bool IsSecondText(const Context& ctx, std::string_view text) {
  int i = 0;
  return FindPairWord(ctx.engine.pairs->Pairs(), text, 2, i);
}

// The pairs a typed line names, word by word (a hyphenated word is one); a
// clicked word is named whole, so a second text of two words can be. Without
// the mouse nothing can be clicked: there a line that is a second text as a
// whole names it, or such a pair could never be found.
int NameWords(Context& ctx, std::string answer, bool clicked) {
  TrimBlanksInPlace(answer);
  if (answer.empty()) return 0;
  if (clicked || (!MouseInUse(ctx) && IsSecondText(ctx, answer))) return NameWord(ctx, answer);
  int named = 0;
  while (!answer.empty()) named += NameWord(ctx, CutFirstWord(answer, false));
  return named;
}

// After help in the count question the student reads the number, then
// presses Enter; other keys are ignored.
void WaitForEnter(Context& ctx) {
  for (;;) {
    const InputEvent e = WaitEvent(ctx, {.clicks = false});
    if (e.key == key::kEnter) return;
  }
}

}  // namespace

RoutineResult RunChangedWords(Context& ctx, ExerciseCounts& counts, RunPlace) {
  ReadWordPairs(ctx);
  DropUnshownPairs(ctx);
  const int p = ctx.engine.pairs->count;
  counts.itemCount = static_cast<int16_t>(p + 1);
  counts.timeAllowance = static_cast<int16_t>(50 * p);
  if (p == 0) return ExerciseImpossible(ctx);  // no changed word to spot

  ShowChangedText(ctx, 0, {});

  ShowMessage(ctx, "NOMBRE DE MOTS CHANGES : ");
  const int numberCol = ctx.Scr().WhereX(), numberRow = ctx.Scr().WhereY();
  AnswerResult counted;
  for (int number = 0;;) {
    counted = TakeNumber(ctx, number,
                         {.col = numberCol, .row = numberRow, .role = kRoleInverse, .expected = p},
                         HelpCounter(ctx));
    if (counted.escaped) return RoutineResult::Abandoned;
    if (number == p) break;
    ErrorTone(ctx);
  }
  if (counted.helpUsed) WaitForEnter(ctx);

  for (int n = 1; n <= p;) {
    ShowChangedText(ctx, 3, {});
    FieldSpec field = MessageField(ctx, MouseInUse(ctx) ? "CLIQUER SUR LES MOTS DU TEXTE CHANGE   "
                                        : p == 1        ? "TAPER LE MOT DU TEXTE CHANGE : "
                                                        : "TAPER UN MOT DU TEXTE CHANGE : ");
    field.helpKind = HelpKind::kPairs;
    field.pairs = ctx.engine.pairs->Pairs();
    std::string answer;
    const AnswerResult a = TakeAnswer(ctx, field, answer, HelpCounter(ctx));
    if (a.escaped) return RoutineResult::Abandoned;
    const bool clicked = MouseInUse(ctx) && a.clickButtons > 0;
    if (clicked) {
      // The field stands in the full screen: the click's cell in the work window.
      const PointTarget target{a.lastClickCol - 1, a.lastClickRow - 2};
      answer = ShowChangedText(ctx, 3, target);
    }
    n += NameWords(ctx, std::move(answer), clicked);
  }

  ClearBottomArea(ctx);
  ShowMessage(ctx, std::string(62, ' ') + "[ECHAP]");
  MarkAllFound(ctx, true);
  for (bool key = false; !key;) {
    ShowChangedText(ctx, ctx.engine.pairs->Entry(1).found ? 3 : 2, {});
    MarkAllFound(ctx, !ctx.engine.pairs->Entry(1).found);
    key = PauseForKey(ctx, kBlinkSteps * kBlinkStepMs);
  }
  MarkAllFound(ctx, true);
  ShowChangedText(ctx, 3, {});
  return RoutineResult::Completed;
}

}  // namespace ombi
