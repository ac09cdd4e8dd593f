/*
 * Draws the dictionary page by page in fold-key order and, given a sayer, lets the pupil choose
 * words to hear. ShowWordList repeatedly takes the smallest key among the codes not yet taken,
 * passes over words that Listed rejects and records where each drawn word stands. HearPage works
 * from those places, so highlights and mouse hits match the drawing. Taken codes stay taken across
 * pages, except the word that proves another page is needed, which is given back.
 */
#include "shared/text/WordListScreen.h"

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Dictionary.h"

namespace ombi {
namespace {

// Whether a word is listed, or stands for a form of itself that is.
bool Listed(const Dictionary& dict, const std::string& w) {
  if (w.empty()) return false;
  if (LowerLetters.Has(w[0])) return true;
  if (!WordChars.Has(w[0])) return false;
  int pos = 0;
  if (FindWord(dict, LowerFirst(w), pos) || FindWord(dict, LowerWord(w), pos)) return false;
  const std::string tail = LowerTail(w);
  // A word that LowerTail leaves unchanged may find itself in the dictionary; the equality test
  // keeps it from being dropped as its own duplicate.
  return !FindWord(dict, tail, pos) || tail == w;
}

// A word of the page and its place in the work window.
struct PlacedWord {
  int col, row;
  std::string word;
};

void MarkWord(Context& ctx, const PlacedWord& w, int role) {
  SetColourRole(ctx, role);
  WriteAt(ctx, w.col, w.row, w.word);
  SetColourRole(ctx, kRoleNormal);
}

// The pupil hears the page's words until Escape.
void HearPage(Context& ctx, const std::vector<PlacedWord>& page, const WordSayer& say) {
  if (page.empty()) return;
  ShowMessage(ctx, Cp("Flèches et Entrée : entendre un mot.  Échap : continuer"));
  EnterWorkArea(ctx);
  const int last = static_cast<int>(page.size()) - 1;
  int chosen = 0;
  MarkWord(ctx, page[0], kRoleHighlight);
  for (;;) {
    const InputEvent e = WaitEvent(ctx);
    int next = chosen;
    if (e.IsKey()) {
      if (e.key == key::kEsc) break;
      if (e.key == key::kEnter) say(page[chosen].word);
      if (e.key == key::kUp) next = chosen - 1;
      if (e.key == key::kDown) next = chosen + 1;
      if (e.key == key::kLeft) next = chosen - kWordListColumnRows;
      if (e.key == key::kRight) next = chosen + kWordListColumnRows;
      // A move off the page is ignored, not clamped: Left from index 5 gives -14, so 5 stays
      // chosen.
      if (next < 0 || next > last) next = chosen;
    } else {
      for (int i = 0; i <= last; ++i) {
        const PlacedWord& w = page[i];
        // The end is exclusive: five letters at column 21 cover columns 21 to 25.
        if (e.row == w.row && e.col >= w.col && e.col < w.col + static_cast<int>(w.word.size())) {
          next = i;
          say(w.word);
        }
      }
      WaitMouseReleased(ctx);
    }
    if (next != chosen) {
      MarkWord(ctx, page[chosen], kRoleNormal);
      MarkWord(ctx, page[next], kRoleHighlight);
      chosen = next;
    }
  }
  MarkWord(ctx, page[chosen], kRoleNormal);
  ClearBottomArea(ctx);
  EnterWorkArea(ctx);
}

}  // namespace

void ShowWordList(Context& ctx, const WordSayer& say) {
  const Dictionary& dict = ctx.text.table.dictionary;
  std::vector<int> marks(dict.index.begin(), dict.index.end());  // 0 once taken
  // The index holds codes as chars; where char is signed, codes above 127 would otherwise come out
  // negative.
  for (int& m : marks) m = static_cast<uint8_t>(m);
  std::vector<std::string> keys(marks.size());
  for (size_t i = 0; i < marks.size(); ++i) keys[i] = FoldKey(dict.Word(marks[i]));
  for (int page = 0;; ++page) {
    ClearWorkArea(ctx);
    bool more = false;
    // Earlier pages' words are already taken, so counting resumes just before this page: page 1
    // starts at 75 and its first word is item 76.
    int item = kWordListPage * page - 1;
    std::vector<PlacedWord> placed;
    for (int round = 0; round < dict.count; ++round) {
      int best = -1;
      std::string bestKey = "zzz";
      // The strict comparison leaves words of equal key in index order.
      for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i] != 0 && keys[i] < bestKey) {
          best = static_cast<int>(i);
          bestKey = keys[i];
        }
      if (best < 0) continue;  // nothing left below "zzz"
      const int code = marks[best];
      marks[best] = 0;
      const std::string& w = dict.Word(static_cast<WordCode>(code));
      if (!Listed(dict, w)) continue;
      ++item;
      if (item / kWordListPage == page) {
        const int e = item % kWordListPage;
        // Columns fill downwards, 20 screen columns apart: e = 20 lands at column 21, row 2.
        placed.push_back({e / kWordListColumnRows * 20 + 1, e % kWordListColumnRows + 1, w});
        WriteAt(ctx, placed.back().col, placed.back().row, w);
      } else {
        more = true;
        marks[best] = code;  // back for the next page
        break;
      }
    }
    if (say) HearPage(ctx, placed, say);
    if (!more) return;
    WaitContinue(ctx);
  }
}

}  // namespace ombi
