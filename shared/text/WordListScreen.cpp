/*
 * Prints the dictionary page by page, picking the smallest remaining key on each round instead of
 * sorting first. A word taken has its mark set to 0, and the marks outlive the page, so each page
 * goes on where the last one stopped. Listed leaves out entries that another form in the
 * dictionary already stands for.
 */
#include "shared/text/WordListScreen.h"

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/screen/Menu.h"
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
  // w is itself in the dictionary, so finding a tail equal to w proves nothing, and w stays
  // listed.
  return !FindWord(dict, tail, pos) || tail == w;
}

}  // namespace

void ShowWordList(Context& ctx) {
  const Dictionary& dict = ctx.text.table.dictionary;
  std::vector<int> marks(dict.index.begin(), dict.index.end());  // 0 once taken
  // A code above 127 can come out of the char string negative; the cast brings it back to
  // 128..255.
  for (int& m : marks) m = static_cast<uint8_t>(m);
  std::vector<std::string> keys(marks.size());
  for (size_t i = 0; i < marks.size(); ++i) keys[i] = FoldKey(dict.Word(marks[i]));
  for (int page = 0;; ++page) {
    ClearWorkArea(ctx);
    bool more = false;
    int item = kWordListPage * page - 1;
    for (int round = 0; round < dict.count; ++round) {
      int best = -1;
      std::string bestKey = "zzz";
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
      // On page 0, item 20 goes to column 21, row 2, and item 76 already belongs to page 1.
      if (item / kWordListPage == page) {
        const int e = item % kWordListPage;
        WriteAt(ctx, e / kWordListColumnRows * 20 + 1, e % kWordListColumnRows + 1, w);
      } else {
        more = true;
        marks[best] = code;  // back for the next page
        break;
      }
    }
    if (!more) return;
    WaitContinue(ctx);
  }
}

}  // namespace ombi
