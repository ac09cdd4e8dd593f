#pragma once
// The analysed text: the dictionary of the lesson's tokens, the coded blocks
// and their spelled-out twins. Every numbered slot counts from 1 (slot 0 is
// unused) so that the algorithms read as their definitions.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/text/WordSlots.h"

namespace ombi {

constexpr int kTokenMax = 20;        // characters in a token
constexpr int kDictionaryMax = 255;  // entries beyond entry 0
constexpr int kSentenceWords = 100;  // words a sentence or row holds
constexpr int kSentenceSlots = 102;  // two pad slots past the last word
constexpr int kBlockSentences = 20;  // sentences of a block, rows of a WordRows
constexpr int kBlocksMax = 10;       // blocks of the word table
constexpr int kTextMax = 255;        // characters of a text

using WordCode = uint8_t;

// The lesson's distinct tokens. Entry 0 is "***", the code of every token
// that comes once the table is full.
struct Dictionary {
  std::array<std::string, kDictionaryMax + 1> entries{};
  int count = 0;      // entries 1..count in use
  std::string index;  // codes of entries 1..count in ascending order of their text
  // Search aid kept by ResetDictionary and AddWord: bucketStart[k] is the number
  // of index places whose text has a first-byte key below k (key 0 for the
  // empty token, byte + 1 otherwise).
  std::array<uint16_t, 258> bucketStart{};
  Dictionary() { entries[0] = "***"; }
  const std::string& Word(WordCode c) const { return entries[c]; }
};

struct CodedSentence {
  int wordCount = 0;                                 // 0..100
  std::array<WordCode, kSentenceSlots + 1> codes{};  // slots 1..102
};

// Word j of a coded sentence through the dictionary; a blank past its end,
// which is what the layout rules look ahead to.
inline std::string_view WordOrBlank(const Dictionary& d, const CodedSentence& s, int j) {
  return j <= s.wordCount ? std::string_view(d.Word(s.codes[j])) : std::string_view(" ");
}

struct TextBlock {
  int sentenceCount = 0;                                       // 0..20
  std::array<CodedSentence, kBlockSentences + 1> sentences{};  // slots 1..20
};

struct WordList {
  int wordCount = 0;  // 0..102
  WordSlots words;    // slots 1..102
};

// Word j of a spelled-out list; a blank past its end.
inline std::string_view WordOrBlank(const WordList& l, int j) {
  return j <= l.wordCount ? std::string_view(l.words[j]) : std::string_view(" ");
}

struct WordRows {
  int rowCount = 1;                                  // 1..20
  std::array<WordList, kBlockSentences + 1> rows{};  // slots 1..20, at most 100 words each
};

// The program-wide analysed text.
struct WordTable {
  Dictionary dictionary;
  int blockCount = 1;
  int blocksAvailable = kBlocksMax;                // what the start-up could reserve, at most 10
  std::array<TextBlock, kBlocksMax + 1> blocks{};  // slots 1..10
  std::array<TextBlock, kBlocksMax + 1> spareBlocks{};  // the exercises' spare set
  std::array<std::string, kBlocksMax + 1> titles{};     // lines joined with CR LF
  WordRows work;                                        // the working text
  WordRows work2;                                       // the second working text
  TextBlock partBlock;                                  // scratch blocks of the text portions
  TextBlock restBlock;
};

}  // namespace ombi
