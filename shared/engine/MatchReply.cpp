#include "shared/engine/MatchReply.h"

#include <string_view>

#include "shared/Context.h"
#include "shared/text/CharClasses.h"
#include "shared/text/CheckTypedText.h"
#include "shared/text/Contractions.h"
#include "shared/text/SplitText.h"
#include "shared/text/TextStrings.h"

namespace ombi {
namespace {

constexpr size_t kNone = std::string::npos;

// The best failed comparison so far.
struct Best {
  std::string marked;  // the text compared, with the error mark
  size_t mark = kNone;
  int variant = 0;
  bool expanded = false;  // the text was the answer with contractions expanded
};

// Checks text against every variant. True on a match; otherwise a marked
// text whose mark stands more than slack characters further right than the
// best one's replaces it.
bool CheckVariants(const WordTable& t, const std::string& text, size_t slack, bool expanded,
                   Best& best) {
  for (int v = 1; v <= t.blockCount; ++v) {
    std::string marked = text;
    if (CheckTypedText(marked, t.blocks[v], t.dictionary)) return true;
    const size_t mark = marked.find(kErrorMark);
    if (mark == kNone) continue;
    if (best.mark == kNone || mark > best.mark + slack) best = {marked, mark, v, expanded};
  }
  return false;
}

bool IsBreak(char c) { return Breaks.Has(c); }

// The start of the n-th (from 0) whole-word occurrence of w in s; kNone if
// there is none.
size_t WholeWordAt(const std::string& s, const std::string& w, int n) {
  for (size_t i = s.find(w); i != kNone; i = s.find(w, i + 1)) {
    const bool startOk = IsBreak(w.front()) || i == 0 || IsBreak(s[i - 1]);
    const size_t end = i + w.size();
    const bool endOk = IsBreak(w.back()) || end == s.size() || IsBreak(s[end]);
    if (startOk && endOk && n-- == 0) return i;
  }
  return kNone;
}

// Carries the mark of an expanded text back into the answer as typed: into
// the same occurrence of the word that holds it (counted from the start), at
// the same place inside it. False when that word is not in the answer.
bool CarryMarkBack(const std::string& marked, size_t mark, std::string& typed) {
  if (mark + 1 == marked.size()) {
    typed += kErrorMark;
    return true;
  }
  size_t from = mark, to = mark + 1;
  while (from > 0 && !IsBreak(marked[from - 1])) --from;
  while (to < marked.size() && !IsBreak(marked[to])) ++to;
  std::string word = marked.substr(from, mark - from) + marked.substr(mark + 1, to - mark - 1);
  if (word.empty()) word = marked.substr(mark + 1, 1);  // the mark stands before a break
  const std::string plain = marked.substr(0, mark) + marked.substr(mark + 1);
  int n = 0;
  for (size_t i = WholeWordAt(plain, word, 0); i != kNone && i < from;
       i = WholeWordAt(plain, word, n))
    ++n;
  // The expansion may have made the word more often than the answer holds
  // it: then its last occurrence.
  size_t at = kNone;
  for (int k = 0; k <= n; ++k) {
    const size_t next = WholeWordAt(typed, word, k);
    if (next == kNone) break;
    at = next;
  }
  if (at == kNone) return false;
  typed.insert(at + (mark - from), 1, kErrorMark);
  return true;
}

}  // namespace

bool MatchReply(Context& ctx, ReplyGroup& group, std::string& typed) {
  WordTable& t = ctx.text.table;
  t.work = SplitSentences(typed);
  t.work2 = t.work;

  Best best;
  if (CheckVariants(t, typed, 0, false, best)) return true;
  const Best asTyped = best;
  bool changed = false;
  if (group.expand) {
    for (int reading = 1; reading <= 2; ++reading) {
      WordRows rows = t.work2;
      if (!ExpandContractions(rows, reading)) continue;
      changed = true;
      t.work = rows;
      if (CheckVariants(t, RowsToText(rows), 3, true, best)) return true;
    }
  }

  if (!changed || !best.expanded) {
    if (best.mark != kNone) typed = best.marked;
  } else if (!CarryMarkBack(best.marked, best.mark, typed)) {
    // The word is one the expansion made: the mark stays where the answer as
    // typed went wrong.
    if (asTyped.mark != kNone) typed = asTyped.marked;
  }
  if (best.variant >= 1) group.model = t.blocks[best.variant];
  return false;
}

}  // namespace ombi
