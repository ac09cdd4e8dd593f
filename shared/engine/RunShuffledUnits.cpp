// U: LIGNES, PHRASES and PARAGRAPHES MELANGES. The text's lines, sentences or
// paragraphs are shown in a random order; the student picks a unit, then the
// place where it goes, until the order is the text's and Enter confirms it.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/EngineState.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/KindRoutines.h"
#include "shared/engine/ShuffledUnits.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/KeyPause.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/BlockRows.h"
#include "shared/text/LayoutEnd.h"
#include "shared/text/Spacing.h"
#include "shared/text/WriteWord.h"

namespace ombi {
namespace {

constexpr char kMarker = 16;  // the right-pointing triangle
constexpr int kLastRow = 19;  // the work window's last row
constexpr int kWidth = 78;

struct Place {
  int col = 0, row = 0;
  int Cell() const { return row * kWidth + col; }
};

struct Instructions {
  const char* pick;
  const char* insert;
};

Instructions InstructionsFor(UnitMode mode, bool mouse) {
  static constexpr Instructions kMouse[] = {
      {"Cliquer sur la ligne à déplacer ; [ENT] pour terminer",
       "Cliquer à l'endroit où insérer la ligne sélectionnée"},
      {"Cliquer sur la phrase à déplacer ; [ENT] pour terminer",
       "Cliquer à l'endroit où insérer la phrase sélectionnée"},
      {"Cliquer sur le paragraphe à déplacer ; [ENT] pour terminer",
       "Cliquer à l'endroit où insérer le paragraphe sélectionné"}};
  static constexpr Instructions kKeys[] = {
      {"Sélectionner la ligne puis [ESPACE] ; [ENT] pour terminer",
       "Sélectionner le point d'insertion puis [ESPACE]"},
      {"Sélectionner la phrase puis [ESPACE] ; [ENT] pour terminer",
       "Sélectionner le point d'insertion puis [ESPACE]"},
      {"Sélectionner le paragraphe puis [ESPACE] ; [ENT] pour terminer",
       "Sélectionner le point d'insertion puis [ESPACE]"}};
  const int m = static_cast<int>(mode) - 1;
  return mouse ? kMouse[m] : kKeys[m];
}

// The units on screen in their current order: order[p] is the text place
// (from 1) of the unit shown at position p.
class UnitBoard {
 public:
  UnitBoard(Context& ctx, const UnitSet& set) : ctx_(ctx), set_(set), n_(set.units.size()) {
    order_.resize(n_ + 1);
    for (int p = 1; p <= n_; ++p) order_[p] = p;
    markers_.resize(n_ + 2);
    ends_.resize(n_ + 2);
  }

  int Count() const { return n_; }
  int UnitAt(int p) const { return order_[p]; }
  int PositionOf(int unit) const {
    for (int p = 1; p <= n_; ++p)
      if (order_[p] == unit) return p;
    return 1;
  }
  // The first position whose unit is not the text's, or 0.
  int FirstMisplaced() const {
    for (int p = 1; p <= n_; ++p)
      if (order_[p] != p) return p;
    return 0;
  }

  // Passes of n exchanges until the first unit is no longer first.
  void Shuffle() {
    std::uniform_int_distribution<int> draw(1, n_);
    while (n_ > 1 && order_[1] == 1)
      for (int i = 0; i < n_; ++i) std::swap(order_[draw(ctx_.rng)], order_[draw(ctx_.rng)]);
  }

  // The unit at from taken out and put in before the unit at to (n + 1:
  // at the end).
  void Move(int from, int to) {
    const int unit = order_[from];
    order_.erase(order_.begin() + from);
    const int at = to > from ? to - 1 : to;
    order_.insert(order_.begin() + at, unit);
  }

  // Draws every unit; false when they pass the work window's last row.
  bool Draw() {
    EnterWorkArea(ctx_);
    SetColourRole(ctx_, kRoleNormal);
    TextScreen& scr = ctx_.Scr();
    scr.GotoXY(1, 1);
    Write(ctx_, set_.header);
    bool fits = true;
    for (int p = 1; p <= n_ && fits; ++p) {
      ends_[p - 1] = {scr.WhereX() - 2, scr.WhereY()};
      const ShuffleUnit& u = set_.units[order_[p] - 1];
      if (p > 1 && NeedsNewRow(u)) {
        if (scr.WhereY() >= kLastRow) {
          fits = false;
          break;
        }
        scr.ClrEol();
        scr.Write("\r\n");
        PauseLettingKeysIn(ctx_, 10);
      }
      markers_[p] = {scr.WhereX(), scr.WhereY()};
      SetColourRole(ctx_, kRoleBright);
      scr.Write(std::string(1, kMarker));
      SetColourRole(ctx_, kRoleNormal);
      scr.ClrEol();
      fits = DrawUnit(u, p);
    }
    ends_[n_] = {scr.WhereX() - 1, scr.WhereY()};
    ends_[0] = {0, 0};
    if (scr.WhereX() > 1) scr.ClrEol();
    for (int r = scr.WhereY() + (scr.WhereX() > 1 ? 1 : 0); r <= kLastRow; ++r) {
      scr.GotoXY(1, r);
      scr.ClrEol();
    }
    return fits;
  }

  void WriteMarker(int p, int role) {
    if (p < 1 || p > n_) return;
    EnterWorkArea(ctx_);
    SetColourRole(ctx_, role);
    WriteAt(ctx_, markers_[p].col, markers_[p].row, std::string(1, kMarker));
    SetColourRole(ctx_, kRoleNormal);
  }

  // The position a click on a work-window cell chooses: the last one whose
  // preceding unit ends before the cell (n + 1 after the last unit).
  int PositionAt(int col, int row) const {
    const int cell = Place{col, row}.Cell();
    int chosen = 1;
    for (int p = 1; p <= n_ + 1; ++p)
      if (ends_[p - 1].Cell() < cell) chosen = p;
    return chosen;
  }

 private:
  bool NeedsNewRow(const ShuffleUnit& u) const {
    const TextScreen& scr = ctx_.Scr();
    if (set_.mode != UnitMode::Sentences) return scr.WhereX() > kWidth;
    if (u.opensBlock && scr.WhereX() != 1) return true;
    const WordTable& t = ctx_.text.table;
    const CodedSentence& s = t.blocks[u.block].sentences[u.sentence];
    return scr.WhereX() + WordWidth(t.dictionary.Word(s.codes[1]), WordOrBlank(t.dictionary, s, 2),
                                    WordOrBlank(t.dictionary, s, 3)) >
           kWidth;
  }

  bool DrawUnit(const ShuffleUnit& u, int p) {
    TextScreen& scr = ctx_.Scr();
    switch (set_.mode) {
      case UnitMode::Lines:
        scr.Write(u.line.substr(0, u.line.size() - 1));
        PauseLettingKeysIn(ctx_, 20);
        if (scr.WhereX() != 1) scr.Write(u.line.substr(u.line.size() - 1));
        return EndRow();
      case UnitMode::Sentences:
        return DrawSentence(u);
      case UnitMode::Paragraphs: {
        Write(ctx_, set_.placeTitles[p - 1]);
        PauseLettingKeysIn(ctx_, 20);
        if (LayoutEnd("", BlockRows(ctx_.text.table.dictionary, u.copy),
                      {scr.WhereX(), scr.WhereY()})
                .row > kLastRow)
          return false;
        PutBlock(u.copy);
        return EndRow();
      }
    }
    return true;
  }

  bool DrawSentence(const ShuffleUnit& u) {
    TextScreen& scr = ctx_.Scr();
    const WordTable& t = ctx_.text.table;
    const CodedSentence& s = t.blocks[u.block].sentences[u.sentence];
    int k = 1;
    if (u.opensBlock) Write(ctx_, set_.titles[u.block]);
    if (t.dictionary.Word(s.codes[1]).empty()) {
      ++k;  // a title ended by a line-end mark keeps its own line
      if (u.opensBlock && !set_.titles[u.block].empty() && !EndRow()) return false;
    }
    PauseLettingKeysIn(ctx_, 10);
    WordRows rows;
    rows.rowCount = 1;
    for (int j = k; j <= s.wordCount; ++j)
      rows.rows[1].words[++rows.rows[1].wordCount] = t.dictionary.Word(s.codes[j]);
    if (LayoutEnd("", rows, {scr.WhereX(), scr.WhereY()}).row > kLastRow) return false;
    for (int j = k; j <= s.wordCount; ++j)
      PutWord(ctx_, t.dictionary.Word(s.codes[j]), WordOrBlank(t.dictionary, s, j + 1),
              WordOrBlank(t.dictionary, s, j + 2));
    PauseLettingKeysIn(ctx_, 10);
    return true;
  }

  // The paragraph at once; keys typed meanwhile stay for the picker.
  void PutBlock(const TextBlock& b) {
    const Dictionary& d = ctx_.text.table.dictionary;
    for (int i = 1; i <= b.sentenceCount; ++i) {
      const CodedSentence& s = b.sentences[i];
      for (int j = 1; j <= s.wordCount; ++j)
        PutWord(ctx_, d.Word(s.codes[j]), WordOrBlank(d, s, j + 1), WordOrBlank(d, s, j + 2));
    }
  }

  // Ends the row unless the cursor already starts one; false past the last.
  bool EndRow() {
    TextScreen& scr = ctx_.Scr();
    if (scr.WhereX() == 1) return true;
    if (scr.WhereY() >= kLastRow) return false;
    scr.ClrEol();
    scr.Write("\r\n");
    return true;
  }

  Context& ctx_;
  const UnitSet& set_;
  int n_;
  std::vector<int> order_;  // 1..n
  std::vector<Place> markers_, ends_;
};

// How a choice of a position ended.
enum class Pick { kChosen, kConfirmed, kEscaped, kHelp };

// Lets the student choose a position: from the current one with the arrows
// and [ESPACE], or by a click. Ends with a position (in pos), or with
// Escape, Enter or F1.
Pick PickUnit(Context& ctx, UnitBoard& board, int& pos, int selected, bool insertion) {
  const bool mouse = MouseInUse(ctx);
  const int n = board.Count();
  for (;;) {
    if (!mouse) board.WriteMarker(pos, kRoleInverse);
    EnterWorkArea(ctx);
    const InputEvent e = WaitEvent(ctx);
    if (!mouse) board.WriteMarker(pos, pos == selected ? kRoleHighlight : kRoleBright);
    bool chosen = false;
    if (!e.IsKey()) {
      if (!mouse) continue;
      const int p = board.PositionAt(e.col, e.row);
      WaitMouseReleased(ctx);
      if (p > n && !insertion) continue;
      pos = p;
      chosen = true;
    } else if (e.key == key::kUp || e.key == key::kLeft) {
      pos = pos <= 1 ? n : pos - 1;
    } else if (e.key == key::kDown || e.key == key::kRight) {
      pos = pos >= n ? 1 : pos + 1;
    } else if (e.key == ' ') {
      chosen = true;
    } else if (e.key == key::kEnter) {
      return Pick::kConfirmed;
    } else if (e.key == key::kEsc) {
      return Pick::kEscaped;
    } else if (e.key == key::kF1) {
      return Pick::kHelp;
    }
    if (chosen) {
      if (pos <= n) board.WriteMarker(pos, kRoleHighlight);
      SetColourRole(ctx, kRoleNormal);
      return Pick::kChosen;
    }
  }
}

UnitMode ModeOf(const std::string& line, bool& valid) {
  valid = !line.empty() && line[0] >= '1' && line[0] <= '3';
  return valid ? static_cast<UnitMode>(line[0] - '0') : UnitMode::Lines;
}

}  // namespace

RoutineResult RunShuffledUnits(Context& ctx, ExerciseCounts& counts, RunPlace) {
  bool valid = false;
  const UnitMode mode = ModeOf(ctx.lesson.lesson.Line(ctx.lesson.lineCursor++), valid);
  if (!valid) return ExerciseImpossible(ctx);
  const UnitSet set = BuildUnits(ctx.text.table, mode);
  const int n = static_cast<int>(set.units.size());
  const int most = mode == UnitMode::Paragraphs ? kParagraphsMax : kUnitsMax;
  if (n < 1 || n > most) return ExerciseImpossible(ctx);
  counts.itemCount = static_cast<int16_t>(2 * n);
  counts.timeAllowance = static_cast<int16_t>(n * (n + 1) / 2);

  UnitBoard board(ctx, set);
  board.Shuffle();
  const Instructions say = InstructionsFor(mode, MouseInUse(ctx));
  uint16_t& help = HelpCounter(ctx);
  const uint16_t helpAtStart = help;
  bool movedAlone = false;
  int pos = 1;
  for (;;) {
    if (!board.Draw()) return ExerciseImpossible(ctx);
    ShowMessage(ctx, Cp(say.pick));
    int selected = 0;
    Pick pick = PickUnit(ctx, board, pos, 0, false);
    if (pick == Pick::kEscaped) return RoutineResult::Abandoned;
    if (pick == Pick::kHelp) {
      const int wrong = board.FirstMisplaced();
      if (wrong == 0) continue;  // nothing to move: nothing to give
      selected = board.PositionOf(wrong);
      board.WriteMarker(selected, kRoleHighlight);
      ++help;
    } else if (pick == Pick::kChosen) {
      selected = pos;
      movedAlone = true;
    }
    if (pick != Pick::kConfirmed) {
      ShowMessage(ctx, Cp(say.insert));
      int to = selected <= n ? selected : 1;
      pick = PickUnit(ctx, board, to, selected, true);
      if (pick == Pick::kEscaped) return RoutineResult::Abandoned;
      if (pick == Pick::kHelp) {
        to = board.UnitAt(selected);
        ++help;
      } else if (pick == Pick::kChosen) {
        movedAlone = true;
      }
      if (pick != Pick::kConfirmed) {
        board.Move(selected, to);
        pos = to <= n ? to : n;
        continue;
      }
    }
    if (board.FirstMisplaced() == 0) break;
    ErrorTone(ctx);
  }
  if (!movedAlone) help = static_cast<uint16_t>(helpAtStart + counts.itemCount);
  return RoutineResult::Completed;
}

}  // namespace ombi
