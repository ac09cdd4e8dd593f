/*
 * Rewrites contractions as two words in place, in plain rows or in a coded block. Both public
 * functions walk the words of each row, ask Expand for a pair, shift the later words up one slot
 * and write the pair into the gap. The coded version also sends the pair through EncodeLine, which
 * may add dictionary entries. Expand picks the table: the second reading if asked for, then the
 * main one, then the negations.
 */
#include "shared/text/Contractions.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/text/Dictionary.h"

namespace ombi {
namespace {

struct Contraction {
  std::string_view token, first, second;
};

// Lower-case spellings; the forms of "I" only with their capital.
constexpr Contraction kMain[] = {
    {"I'm", "I", "am"},          {"you're", "you", "are"},    {"we're", "we", "are"},
    {"they're", "they", "are"},  {"he's", "he", "is"},        {"she's", "she", "is"},
    {"it's", "it", "is"},        {"there's", "there", "is"},  {"that's", "that", "is"},
    {"what's", "what", "is"},    {"who's", "who", "is"},      {"where's", "where", "is"},
    {"why's", "why", "is"},      {"let's", "let", "us"},      {"I've", "I", "have"},
    {"you've", "you", "have"},   {"we've", "we", "have"},     {"they've", "they", "have"},
    {"I'll", "I", "will"},       {"you'll", "you", "will"},   {"he'll", "he", "will"},
    {"she'll", "she", "will"},   {"it'll", "it", "will"},     {"we'll", "we", "will"},
    {"they'll", "they", "will"}, {"what'll", "what", "will"}, {"who'll", "who", "will"},
    {"I'd", "I", "would"},       {"you'd", "you", "would"},   {"he'd", "he", "would"},
    {"she'd", "she", "would"},   {"it'd", "it", "would"},     {"we'd", "we", "would"},
    {"they'd", "they", "would"}, {"who'd", "who", "would"},
};

// Kept apart from kMain because Expand still tries this table before "." or "!": "isn't" followed
// by "." becomes "is not", while "he's" followed by "." stays as it is.
constexpr Contraction kNegation[] = {
    {"isn't", "is", "not"},       {"aren't", "are", "not"},   {"wasn't", "was", "not"},
    {"weren't", "were", "not"},   {"don't", "do", "not"},     {"doesn't", "does", "not"},
    {"didn't", "did", "not"},     {"hasn't", "has", "not"},   {"haven't", "have", "not"},
    {"wouldn't", "would", "not"}, {"mustn't", "must", "not"}, {"can't", "can", "not"},
    {"couldn't", "could", "not"}, {"won't", "will", "not"},
};

constexpr Contraction kSecondReading[] = {
    {"he's", "he", "has"},     {"she's", "she", "has"},   {"it's", "it", "has"},
    {"what's", "what", "has"}, {"who's", "who", "has"},   {"where's", "where", "has"},
    {"why's", "why", "has"},   {"I'd", "I", "had"},       {"you'd", "you", "had"},
    {"he'd", "he", "had"},     {"she'd", "she", "had"},   {"it'd", "it", "had"},
    {"we'd", "we", "had"},     {"they'd", "they", "had"}, {"who'd", "who", "had"},
};

std::string Capital(std::string_view s) {
  std::string r(s);
  if (!r.empty() && r[0] >= 'a' && r[0] <= 'z') r[0] = static_cast<char>(r[0] - 32);
  return r;
}

using Expansion = std::pair<std::string, std::string>;

// Tries each token as spelled, then with a capital first letter, which passes to the first word of
// the pair: "Don't" gives "Do" and "not". "DON'T" matches neither spelling and gives nothing.
template <size_t N>
std::optional<Expansion> Look(const Contraction (&table)[N], std::string_view w) {
  for (const Contraction& c : table) {
    if (w == c.token) return Expansion{std::string(c.first), std::string(c.second)};
    if (w == Capital(c.token)) return Expansion{Capital(c.first), std::string(c.second)};
  }
  return std::nullopt;
}

// The expansion of word w followed by next (none when hasNext is false).
std::optional<Expansion> Expand(std::string_view w, bool hasNext, std::string_view next,
                                int reading) {
  std::optional<Expansion> e;
  if (!hasNext || (next != "." && next != "!")) {
    if (reading == 2) e = Look(kSecondReading, w);
    if (!e) e = Look(kMain, w);
  }
  if (!e) e = Look(kNegation, w);
  return e;
}

}  // namespace

bool ExpandContractions(WordRows& rows, int reading) {
  bool any = false;
  for (int r = 1; r <= rows.rowCount; ++r) {
    WordList& row = rows.rows[r];
    for (int j = 1; j <= row.wordCount; ++j) {
      const bool hasNext = j + 1 <= row.wordCount;
      const auto e = Expand(row.words[j], hasNext, hasNext ? row.words[j + 1] : "", reading);
      if (!e) continue;
      if (row.wordCount >= kSentenceWords) break;  // no room: the row stays as it is
      // Runs from the end down so that no word is overwritten before it has moved: with 5 words
      // and j = 2, words 5, 4 and 3 go to slots 6, 5 and 4.
      for (int k = row.wordCount; k > j; --k) row.words[k + 1] = row.words[k];
      ++row.wordCount;
      row.words[j] = e->first;
      row.words[j + 1] = e->second;
      // Steps over the second word just written, so the loop goes on with the word that followed
      // the contraction.
      ++j;
      any = true;
    }
  }
  return any;
}

bool ExpandBlockContractions(TextBlock& block, Dictionary& dict) {
  bool any = false;
  for (int s = 1; s <= block.sentenceCount; ++s) {
    CodedSentence& sent = block.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      const bool hasNext = j + 1 <= sent.wordCount;
      const std::string w = dict.Word(sent.codes[j]);
      const auto e = Expand(w, hasNext, hasNext ? dict.Word(sent.codes[j + 1]) : "", 1);
      if (!e) continue;
      if (sent.wordCount >= kSentenceWords) break;
      // Unless the pair encodes to exactly two codes the sentence stays unchanged, though new
      // tokens may already have joined the dictionary.
      const std::vector<WordCode> codes = EncodeLine(dict, e->first + " " + e->second);
      if (codes.size() != 2) continue;
      for (int k = sent.wordCount; k > j; --k) sent.codes[k + 1] = sent.codes[k];
      ++sent.wordCount;
      sent.codes[j] = codes[0];
      sent.codes[j + 1] = codes[1];
      ++j;
      any = true;
    }
  }
  return any;
}

}  // namespace ombi
