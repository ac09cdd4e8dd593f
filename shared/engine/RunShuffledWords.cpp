// F: MOTS MELANGES. The words of each sentence are listed in alphabetical
// order above the text area; the student gives them in the text's order,
// typed (several at once if wished) or clicked, and each right word moves
// from the list into the rebuilt text.
#include <string>

#include "shared/Context.h"
#include "shared/answer/TakeAnswer.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/MessageField.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/Windows.h"
#include "shared/text/ShuffledWords.h"
#include "shared/text/Spacing.h"
#include "shared/text/SplitText.h"
#include "shared/text/TrimBlanks.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr int kRuleRow = 7;                     // the line between the list and the text area
constexpr int kTextTop = 10, kTextBottom = 20;  // the text area's screen rows

// The block being rebuilt: the next expected token and where it goes.
class Rebuild {
 public:
  Rebuild(Context& ctx, const TextBlock& block) : ctx_(ctx), block_(block) {}

  bool Done() const { return j_ > block_.sentenceCount; }
  const std::string& Expected() const { return Token(k_); }

  // Writes the expected token at the text position and moves past it.
  void Place() {
    InTextArea();
    const std::string& w = Token(k_);
    WriteWord(ctx_, w, Token(k_ + 1), Token(k_ + 2), kSpeedInstant);
    col_ = ctx_.Scr().WhereX();
    row_ = ctx_.Scr().WhereY();
    ++k_;
    Settle();
  }

  // The title at the top of the text area; the text goes after it.
  void Start(const std::string& title) {
    SetWindow(ctx_, 2, kTextTop, 79, kTextBottom);
    GotoXY(ctx_, 1, 1);
    Write(ctx_, title);
    col_ = ctx_.Scr().WhereX();
    row_ = ctx_.Scr().WhereY();
    Settle();
  }

 private:
  // Past the end of a sentence to the next one; line-end marks are written
  // at once: they start a new line and are nothing the student gives.
  void Settle() {
    while (!Done()) {
      if (k_ > block_.sentences[j_].wordCount) {
        ++j_;
        k_ = 1;
      } else if (Token(k_).empty()) {
        Place();
        return;
      } else {
        return;
      }
    }
  }

  // Token k of the current sentence; a blank past its end.
  const std::string& Token(int k) const {
    static const std::string kBlank = " ";
    const CodedSentence& s = block_.sentences[j_];
    if (k < 1 || k > s.wordCount) return kBlank;
    return ctx_.text.table.dictionary.Word(s.codes[k]);
  }

  void InTextArea() {
    SetWindow(ctx_, 2, kTextTop, 79, kTextBottom);
    GotoXY(ctx_, col_, row_);
  }

  Context& ctx_;
  const TextBlock& block_;
  int j_ = 1, k_ = 1;
  int col_ = 1, row_ = 1;
};

// The words from l on, each followed by the spacing before the next.
std::string WordsFrom(const WordList& words, int l) {
  std::string s;
  for (int i = l; i <= words.wordCount; ++i) {
    s += words.words[i];
    if (i < words.wordCount) s += SpacingAfter(words.words[i], words.words[i + 1], kNoColumn);
  }
  return TrimBlanks(s);
}

}  // namespace

RoutineResult RunShuffledWords(Context& ctx, ExerciseCounts& counts, RunPlace) {
  WordTable& t = ctx.text.table;
  WordRows shuffled;
  for (int b = 1; b <= t.blockCount; ++b) {
    const TextBlock part = t.blocks[b];
    if (part.sentenceCount > 0) {
      ClearWorkArea(ctx);
      WriteAt(ctx, 1, kRuleRow, std::string(78, '\xC4'));
      if (!ShowShuffledWords(ctx, shuffled, b, "", true)) return ExerciseImpossible(ctx);
      for (int r = 1; r <= shuffled.rowCount; ++r)
        for (int k = 1; k <= shuffled.rows[r].wordCount; ++k)
          counts.Add(1, 2 * static_cast<int>(shuffled.rows[r].words[k].size()));
      Rebuild text(ctx, part);
      text.Start(t.titles[b]);
      std::string answer;
      while (!text.Done()) {
        FieldSpec field = MessageField(
            ctx, MouseInUse(ctx) ? "CLIQUER SUR LES MOTS DANS L'ORDRE : " : "MOTS DANS L'ORDRE : ");
        field.helpKind = HelpKind::kShowAnswer;
        field.blockNumber = b;
        field.block = &part;
        field.expected = text.Expected();
        const AnswerResult a = TakeAnswer(ctx, field, answer, HelpCounter(ctx));
        if (a.escaped) return RoutineResult::Abandoned;
        if (MouseInUse(ctx) && a.clickButtons > 0) {
          const std::string w = ClickedShuffledWord(shuffled, a.lastClickCol, a.lastClickRow - 2);
          if (!w.empty()) answer = w;
        }
        const WordList words = ListAllWords(SplitSentences(answer));
        int l = 1;
        bool matched = false;
        while (l <= words.wordCount && !text.Done() && words.words[l] == text.Expected()) {
          matched = true;
          text.Place();
          ShowShuffledWords(ctx, shuffled, b, words.words[l], false);
          ++l;
        }
        answer = WordsFrom(words, l);
        if (!matched && !a.helpUsed && !answer.empty()) ErrorTone(ctx);
      }
    }
    if (b < t.blockCount) WaitAndClear(ctx);
  }
  return RoutineResult::Completed;
}

}  // namespace ombi
