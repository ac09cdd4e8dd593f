/*
 * Writes words of a text in the current window, wrapping lines and spacing words by the two tokens
 * that follow. ShowRows and ShowBlock walk their text word by word, pass each word with its next
 * two neighbours to WriteWord, and redraw the stopwatch on the way. The state shared between calls
 * is ctx.text: animationOn, which Esc turns off for the words that follow, and letterCounter,
 * which carries a pause over from a word to the marks after it.
 */
#include "shared/text/WriteWord.h"

#include "shared/Context.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Clock.h"
#include "shared/screen/KeyPause.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Spacing.h"

namespace ombi {
namespace {

constexpr int kLetterPauseMs = 30;
constexpr int kMaxCountedLetters = 15;

int LetterWaitMs(int speed) {
  switch (speed) {
    case 1:
      return 80;
    case 2:
      return 50;
    case 3:
      return 20;
    case 4:
      return 1;
    default:
      return 0;
  }
}

// Reads one waiting key; true when it is Esc. An extended key is read whole.
bool ReadEsc(Context& ctx) { return TakeWaitingKey(ctx) == key::kEsc; }

// Writes text in role 0 and gives back the caller's colours and role memory,
// so that blanks between highlighted words are never highlighted.
template <class F>
void InNormalRole(Context& ctx, F&& draw) {
  const uint8_t attr = ctx.Scr().Attr();
  const int current = ctx.screen.currentRole, previous = ctx.screen.previousRole;
  SetColourRole(ctx, kRoleNormal);
  draw();
  ctx.Scr().SetAttr(attr);
  ctx.screen.currentRole = current;
  ctx.screen.previousRole = previous;
}

// The stopwatch is drawn before each word that is written letter by letter;
// a display at full speed ends before its second does, so it is drawn once.
bool Animated(const Context& ctx, int speed) { return speed > 0 && ctx.text.animationOn; }

// Complements Animated: for a speed above 0, either this draws the clock once or Animated draws it
// before each word; at speed 0 neither does.
void ClockBeforeDisplay(Context& ctx, int speed) {
  if (speed > 0 && !ctx.text.animationOn) UpdateClock(ctx, true, kClockElapsed);
}

}  // namespace

void WrapBeforeWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z) {
  // The sum is the column of the last character. From column 70, a width of 9 ends at 78 and
  // stays, while 10 ends at 79 and wraps.
  if (ctx.Scr().WhereX() + WordWidth(w, n, z) - 1 > 78) {
    InNormalRole(ctx, [&] {
      ctx.Scr().ClrEol();
      ctx.Scr().Write("\r\n");
    });
  }
}

void WriteWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z,
               int speed) {
  TextState& ts = ctx.text;
  if (!ts.animationOn) speed = 0;
  if (speed != kSpeedGuided) ts.letterCounter = 0;
  // The cap applies to the count carried in, before this word's own letters are added.
  if (ts.letterCounter > kMaxCountedLetters) ts.letterCounter = kMaxCountedLetters;
  WrapBeforeWord(ctx, w, n, z);
  if (speed == 0) {
    ctx.Scr().Write(w);
  } else {
    for (char letter : w) {
      // Setting speed to 0 writes the remaining letters without waiting and stops the key checks
      // in this loop; clearing the counter also drops the pause after the word.
      if (speed != 0 && ReadEsc(ctx)) {
        ts.letterCounter = 0;
        ts.animationOn = false;
        speed = 0;
      }
      PauseLettingKeysIn(ctx, LetterWaitMs(speed));
      if (speed == kSpeedGuided) ++ts.letterCounter;
      ctx.Scr().Write(letter);
    }
  }
  InNormalRole(ctx, [&] { ctx.Scr().Write(SpacingAfter(w, n, ctx.Scr().WhereX())); });
  // While a punctuation mark follows, the count is kept and the pause put off. A guided
  // five-letter word pauses nothing before its mark; the mark makes the count 6, and 180 ms follow
  // it.
  if (n.empty() || !Punctuation.Has(n[0])) {
    PauseLettingKeysIn(ctx, ts.letterCounter * kLetterPauseMs);
    ts.letterCounter = 0;
  }
  // Must come before the keys are dropped, or an Esc pressed during the pause would be lost.
  if (ReadEsc(ctx)) ts.animationOn = false;
  DropWaitingKeys(ctx);
}

void PutWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z) {
  ctx.text.letterCounter = 0;
  WrapBeforeWord(ctx, w, n, z);
  ctx.Scr().Write(w);
  InNormalRole(ctx, [&] { ctx.Scr().Write(SpacingAfter(w, n, ctx.Scr().WhereX())); });
}

void ShowRows(Context& ctx, const WordRows& rows, int row, int column, int speed) {
  ctx.Scr().GotoXY(column, row);
  ClockBeforeDisplay(ctx, speed);
  for (int r = 1; r <= rows.rowCount; ++r) {
    const WordList& list = rows.rows[r];
    for (int j = 1; j <= list.wordCount; ++j) {
      if (Animated(ctx, speed)) UpdateClock(ctx, true, kClockElapsed);
      const std::string_view n = WordOrBlank(list, j + 1);
      const std::string_view z = WordOrBlank(list, j + 2);
      WriteWord(ctx, list.words[j], n, z, speed);
    }
  }
  const int x = ctx.Scr().WhereX();
  // Blanks up to column 78, the wrap limit: from column 70, nine of them.
  if (x >= 2 && x <= 78) ctx.Scr().Write(std::string(79 - x, ' '));
}

void ShowBlock(Context& ctx, const TextBlock& block, int row, int column, int speed) {
  const Dictionary& dict = ctx.text.table.dictionary;
  ctx.Scr().GotoXY(column, row);
  ClockBeforeDisplay(ctx, speed);
  for (int s = 1; s <= block.sentenceCount; ++s) {
    const CodedSentence& sent = block.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      if (Animated(ctx, speed)) UpdateClock(ctx, true, kClockElapsed);
      const std::string_view n = WordOrBlank(dict, sent, j + 1);
      const std::string_view z = WordOrBlank(dict, sent, j + 2);
      WriteWord(ctx, dict.Word(sent.codes[j]), n, z, speed);
    }
  }
}

}  // namespace ombi
