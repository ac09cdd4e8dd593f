#include "shared/text/TextStrings.h"

#include "shared/text/Spacing.h"

namespace ombi {
namespace {

std::string SingleBlanks(std::string s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (!(c == ' ' && !r.empty() && r.back() == ' ')) r += c;
  if (r.size() > static_cast<size_t>(kTextMax)) r.resize(kTextMax);
  return r;
}

}  // namespace

std::string RowsToText(const WordRows& rows) {
  std::string s;
  for (int r = 1; r <= rows.rowCount; ++r) {
    const WordList& row = rows.rows[r];
    if (row.wordCount <= 0) continue;
    for (int j = 1; j < row.wordCount; ++j) {
      s += row.words[j];
      s += SpacingAfter(row.words[j], row.words[j + 1], kNoColumn);
    }
    s += row.words[row.wordCount];
    s += ' ';
  }
  return SingleBlanks(std::move(s));
}

std::string BlockToText(const TextBlock& block, const Dictionary& dict) {
  std::string s;
  for (int i = 1; i <= block.sentenceCount; ++i) {
    const CodedSentence& sent = block.sentences[i];
    if (sent.wordCount <= 0) continue;
    for (int j = 1; j < sent.wordCount; ++j) {
      const std::string& w = dict.Word(sent.codes[j]);
      if (w.empty()) continue;
      s += w;
      s += SpacingAfter(w, dict.Word(sent.codes[j + 1]), kNoColumn);
    }
    s += dict.Word(sent.codes[sent.wordCount]);
    s += ' ';
  }
  return SingleBlanks(std::move(s));
}

}  // namespace ombi
