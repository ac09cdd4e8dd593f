/*
 * Shows the words of a sentence for an exercise, from a working text the caller keeps between
 * calls. Rebuild fills it from a coded block; ShowShuffledWords then marks the word just placed
 * and draws the first row that still has words. ClickedShuffledWord repeats that layout by
 * arithmetic to turn a point back into a word. Its widths and line breaks must match those of the
 * drawing loop, or a click finds the wrong word.
 */
#include "shared/text/ShuffledWords.h"

#include <utility>

#include "shared/Context.h"
#include "shared/screen/Windows.h"
#include "shared/text/CaseKeys.h"

namespace ombi {
namespace {

constexpr char kBar = '\xBA';  // the double vertical bar

void Rebuild(const WordTable& table, const TextBlock& b, WordRows& working) {
  working = WordRows{};
  working.rowCount = b.sentenceCount < 1 ? 1 : b.sentenceCount;
  for (int s = 1; s <= b.sentenceCount; ++s) {
    WordList& row = working.rows[s];
    for (int j = 1; j <= b.sentences[s].wordCount; ++j) {
      const std::string& w = table.dictionary.Word(b.sentences[s].codes[j]);
      if (!w.empty()) row.words[++row.wordCount] = w;
    }
    for (int k = 1; k < row.wordCount; ++k)
      for (int j = k + 1; j <= row.wordCount; ++j)
        if (FoldKey(row.words[j]) < FoldKey(row.words[k])) std::swap(row.words[j], row.words[k]);
  }
}

}  // namespace

bool ShowShuffledWords(Context& ctx, WordRows& working, int block, std::string_view w,
                       bool rebuild) {
  if (rebuild && block >= 1 && block <= kBlocksMax)
    Rebuild(ctx.text.table, ctx.text.table.blocks[block], working);
  bool marked = false;
  for (int r = 1; r <= working.rowCount && !marked; ++r)
    for (int j = 1; j <= working.rows[r].wordCount && !marked; ++j)
      if (working.rows[r].words[j] == w) {
        // The slot stays in the row, and only the first match is marked, so a word the sentence
        // holds twice can be placed twice.
        working.rows[r].words[j] = kRemovedWord;
        marked = true;
      }
  SetWindow(ctx, 2, 3, 79, 8);
  ClrScr(ctx);
  TextScreen& scr = ctx.Scr();
  for (int r = 1; r <= working.rowCount; ++r) {
    const WordList& row = working.rows[r];
    bool any = false;
    for (int j = 1; j <= row.wordCount; ++j) any = any || row.words[j] != kRemovedWord;
    if (!any) continue;
    bool first = true;
    for (int j = 1; j <= row.wordCount; ++j) {
      const std::string& word = row.words[j];
      if (word == kRemovedWord) continue;
      // A word takes its length plus 3 columns: mark, blank, word, blank. From column 70 five
      // letters give 78 and stay, with column 78 left for the closing bar; six letters wrap.
      if (scr.WhereX() + static_cast<int>(word.size()) + 3 > 78) {
        if (scr.WhereY() == 6) {
          SetWindow(ctx, 1, 1, kScreenCols, kScreenRows);
          GotoXY(ctx, 1, 7);
          return false;
        }
        Write(ctx, "\r\n");
      }
      Write(ctx, first ? std::string{kBar, ' '} : std::string("/ "));
      first = false;
      Write(ctx, word);
      Write(ctx, " ");
    }
    Write(ctx, std::string(1, kBar));
    return true;
  }
  return true;
}

std::string ClickedShuffledWord(const WordRows& working, int col, int row) {
  for (int r = 1; r <= working.rowCount; ++r) {
    const WordList& words = working.rows[r];
    bool any = false;
    for (int j = 1; j <= words.wordCount; ++j) any = any || words.words[j] != kRemovedWord;
    if (!any) continue;
    int a = 1, line = 1;
    for (int j = 1; j <= words.wordCount; ++j) {
      const std::string& w = words.words[j];
      if (w == kRemovedWord) continue;
      const int c = static_cast<int>(w.size());
      // a is the window column after the word and its blank. A five-letter first word gives 9, so
      // screen columns 2 to 8 hit it; the window begins at screen column 2.
      a += c + 3;
      if (a > 78) {
        ++line;
        a = c + 4;
      }
      if (row == line && a - c - 3 < col && col < a) return w;
    }
    return {};
  }
  return {};
}

}  // namespace ombi
