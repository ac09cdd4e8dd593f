#include "shared/engine/CandidateWords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/WordPairList.h"
#include "shared/lesson/Directive.h"
#include "shared/text/Tokens.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

bool BeginsWithStar(const std::string& l) { return !l.empty() && l[0] == '*'; }

}  // namespace

void CollectCandidates(Context& ctx, int minLength) {
  const WordTable& t = ctx.text.table;
  CandidateLists& c = *ctx.engine.candidates;
  for (auto& l : c.lists) l.clear();
  for (int k = 1; k <= t.blockCount; ++k) {
    std::vector<std::string>& list = c.List(k);
    const TextBlock& b = t.blocks[k];
    for (int s = 1; s <= b.sentenceCount; ++s) {
      const CodedSentence& cs = b.sentences[s];
      for (int j = 1; j <= cs.wordCount; ++j) {
        const std::string& w = t.dictionary.Word(cs.codes[j]);
        if (static_cast<int>(list.size()) < kCandidateWordsMax &&
            static_cast<int>(w.size()) >= minLength && !Has(list, w))
          list.push_back(w);
      }
    }
  }
}

void ReadPresetLists(Context& ctx) {
  CandidateLists& c = *ctx.engine.candidates;
  for (auto& l : c.lists) l.clear();
  const LessonText& text = ctx.lesson.lesson;
  int& cursor = ctx.lesson.lineCursor;
  const int capacity = BlockCapacity(ctx);
  const int bound = PartEnd(ctx);
  auto pastEnd = [&] { return cursor > text.lineCount; };

  for (int k = 1;; ++k) {
    // Groups beyond the block capacity are read and dropped.
    std::vector<std::string> scratch;
    std::vector<std::string>& list = k <= capacity ? c.List(k) : scratch;
    // One group: word lines up to a line beginning with "*". A full list
    // ignores the rest of its group, so that the next group stays with the
    // next block.
    do {
      std::string l = TrimBlanks(text.Line(cursor));
      ++cursor;
      while (!l.empty()) {
        std::string w = CutFirstWord(l, true);
        if (!w.empty() && static_cast<int>(list.size()) < kCandidateWordsMax && !Has(list, w))
          list.push_back(w);
      }
    } while (!BeginsWithStar(text.Line(cursor)) && !pastEnd());
    // The group's end line and any empty lines after it.
    do {
      ++cursor;
    } while (TrimBlanks(text.Line(cursor)).empty() && !pastEnd());
    if (cursor < bound && !BeginsWithStar(text.Line(cursor)) && !pastEnd()) continue;
    // The closing "*" is passed; a list that runs up to the next exercise
    // leaves its directive line for the runner to read.
    if (BeginsWithStar(text.Line(cursor))) ++cursor;
    return;
  }
}

}  // namespace ombi
