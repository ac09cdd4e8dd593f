/*
 * Joins words into one string through SingleBlankText, which both functions fill piece by piece: a
 * word, then the blank or nothing that SpacingAfter gives. A blank also closes each row or
 * sentence that has words, which parts it from the next. A text that reaches 255 characters stops
 * there, even inside a word and without that closing blank.
 */
#include "shared/text/TextStrings.h"

#include <string_view>
#include <utility>

#include "shared/text/Spacing.h"

namespace ombi {
namespace {

// Appends with every pair of blanks made one; a text full at 255 characters
// takes nothing more (what single blanks give later cannot change the start).
class SingleBlankText {
 public:
  SingleBlankText() { s_.reserve(kTextMax + 1); }
  void Add(std::string_view piece) {
    for (char c : piece) {
      if (s_.size() >= static_cast<size_t>(kTextMax)) return;
      if (c == ' ' && !s_.empty() && s_.back() == ' ') continue;
      s_ += c;
    }
  }
  bool Full() const { return s_.size() >= static_cast<size_t>(kTextMax); }
  // Moves the text out, so this must be the last call on the object.
  std::string Take() { return std::move(s_); }

 private:
  std::string s_;
};

}  // namespace

std::string RowsToText(const WordRows& rows) {
  SingleBlankText s;
  for (int r = 1; r <= rows.rowCount && !s.Full(); ++r) {
    const WordList& row = rows.rows[r];
    if (row.wordCount <= 0) continue;
    for (int j = 1; j < row.wordCount && !s.Full(); ++j) {
      s.Add(row.words[j]);
      s.Add(SpacingAfter(row.words[j], row.words[j + 1], kNoColumn));
    }
    s.Add(row.words[row.wordCount]);
    s.Add(" ");
  }
  return s.Take();
}

std::string BlockToText(const TextBlock& block, const Dictionary& dict) {
  SingleBlankText s;
  for (int i = 1; i <= block.sentenceCount && !s.Full(); ++i) {
    const CodedSentence& sent = block.sentences[i];
    if (sent.wordCount <= 0) continue;
    for (int j = 1; j < sent.wordCount && !s.Full(); ++j) {
      const std::string& w = dict.Word(sent.codes[j]);
      // The word before the mark has already added the blank: "chat", line end, "noir" gives "chat
      // noir ".
      if (w.empty()) continue;
      s.Add(w);
      s.Add(SpacingAfter(w, dict.Word(sent.codes[j + 1]), kNoColumn));
    }
    s.Add(dict.Word(sent.codes[sent.wordCount]));
    s.Add(" ");
  }
  return s.Take();
}

}  // namespace ombi
