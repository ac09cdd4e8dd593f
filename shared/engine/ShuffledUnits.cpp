#include "shared/engine/ShuffledUnits.h"

#include <utility>

#include "shared/text/Spacing.h"

namespace ombi {
namespace {

constexpr int kTitleEnd = 78;  // a title's characters wrap past this column
constexpr int kTextEnd = 77;   // a token and its marks must end by this column

void SplitHeader(const WordTable& t, UnitSet& set) {
  set.titles.assign(t.blockCount + 1, {});
  for (int b = 1; b <= t.blockCount; ++b) set.titles[b] = t.titles[b];
  if (t.blockCount < 1) return;
  std::string& first = set.titles[1];
  const auto end = first.rfind("\r\n");
  if (end == std::string::npos) return;
  set.header = first.substr(0, end + 2);
  first.erase(0, end + 2);
}

// Display lines, as the text is laid out 77 columns wide after the marker.
void CutLines(const WordTable& t, UnitSet& set) {
  std::string cur;
  int col = 1;
  auto flush = [&] {
    if (!cur.empty()) {
      ShuffleUnit u;
      u.line = cur;
      set.units.push_back(std::move(u));
    }
    cur.clear();
    col = 1;
  };
  for (int b = 1; b <= t.blockCount; ++b) {
    flush();  // every block on a line of its own
    for (const char c : set.titles[b]) {
      if (c == '\r') continue;
      if (c == '\n') {
        flush();
        continue;
      }
      if (col + 1 > kTitleEnd) flush();
      cur += c;
      ++col;
    }
    const TextBlock& block = t.blocks[b];
    for (int s = 1; s <= block.sentenceCount; ++s) {
      const CodedSentence& sent = block.sentences[s];
      for (int k = 1; k <= sent.wordCount; ++k) {
        const std::string& w = t.dictionary.Word(sent.codes[k]);
        const std::string_view n = WordOrBlank(t.dictionary, sent, k + 1);
        if (col + WordWidth(w, n, WordOrBlank(t.dictionary, sent, k + 2)) > kTextEnd) flush();
        if (w.empty()) continue;
        cur += w;
        col += static_cast<int>(w.size());
        if (SpacingAfter(w, n, col) == " ") {
          cur += ' ';
          ++col;
        }
      }
    }
  }
  flush();
}

bool HasWords(const WordTable& t, const CodedSentence& s) {
  for (int k = 1; k <= s.wordCount; ++k)
    if (!t.dictionary.Word(s.codes[k]).empty()) return true;
  return false;
}

void CutSentences(const WordTable& t, UnitSet& set) {
  for (int b = 1; b <= t.blockCount; ++b) {
    bool opens = true;
    for (int s = 1; s <= t.blocks[b].sentenceCount; ++s) {
      if (!HasWords(t, t.blocks[b].sentences[s])) continue;
      ShuffleUnit u;
      u.block = b;
      u.sentence = s;
      u.opensBlock = opens;
      set.units.push_back(std::move(u));
      opens = false;
    }
  }
}

// Paragraphs: a block's tokens, cut at each line-end mark; the first one of
// a block takes its title, the others none.
void CutParagraphs(const WordTable& t, UnitSet& set) {
  for (int b = 1; b <= t.blockCount; ++b) {
    std::string title = set.titles[b].substr(0, 78);
    const TextBlock& block = t.blocks[b];
    // A title that the author ended with a line-end mark keeps its own line.
    if (!title.empty() && block.sentenceCount > 0 && block.sentences[1].wordCount > 0 &&
        t.dictionary.Word(block.sentences[1].codes[1]).empty())
      title += "\r\n";
    ShuffleUnit unit;
    TextBlock& copy = unit.copy;
    auto close = [&] {
      if (copy.sentenceCount == 0) return;
      set.units.push_back(unit);
      set.placeTitles.push_back(title);
      title.clear();
      unit = ShuffleUnit{};
    };
    for (int s = 1; s <= block.sentenceCount; ++s) {
      const CodedSentence& sent = block.sentences[s];
      bool fresh = true;  // the next token opens a sentence of the copy
      for (int k = 1; k <= sent.wordCount; ++k) {
        if (t.dictionary.Word(sent.codes[k]).empty()) {
          close();
          fresh = true;
          continue;
        }
        if (fresh) {
          copy.sentences[++copy.sentenceCount].wordCount = 0;
          fresh = false;
        }
        CodedSentence& to = copy.sentences[copy.sentenceCount];
        to.codes[++to.wordCount] = sent.codes[k];
      }
    }
    close();
  }
}

}  // namespace

UnitSet BuildUnits(const WordTable& table, UnitMode mode) {
  UnitSet set;
  set.mode = mode;
  SplitHeader(table, set);
  switch (mode) {
    case UnitMode::Lines:
      CutLines(table, set);
      break;
    case UnitMode::Sentences:
      CutSentences(table, set);
      break;
    case UnitMode::Paragraphs:
      CutParagraphs(table, set);
      break;
  }
  return set;
}

}  // namespace ombi
