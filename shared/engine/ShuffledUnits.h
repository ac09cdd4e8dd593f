#pragma once
// The units that the shuffled lines, sentences and paragraphs exercise moves:
// display lines of the reflowed text, sentences, or paragraphs (blocks cut at
// their line-end marks), cut from the word table in text order.
#include <string>
#include <vector>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

enum class UnitMode { Lines = 1, Sentences = 2, Paragraphs = 3 };

constexpr int kUnitsMax = 41;       // lines and sentences
constexpr int kParagraphsMax = 10;  // paragraphs

struct ShuffleUnit {
  std::string line;  // Lines: the display line's characters
  int block = 0;     // Sentences: where the sentence stands
  int sentence = 0;
  bool opensBlock = false;  // Sentences: the first of its block, after the title
  TextBlock copy;           // Paragraphs: the paragraph's tokens
};

struct UnitSet {
  UnitMode mode = UnitMode::Lines;
  // The complete lines of block 1's title, written above the units; block
  // 1's title keeps what follows them. The word table is left as it is.
  std::string header;
  std::vector<std::string> titles;  // by block number (0 unused)
  std::vector<ShuffleUnit> units;   // in text order
  // Paragraphs: the title shown at each display place, in text order.
  std::vector<std::string> placeTitles;
};

// Cuts the word table's text into units. Units hold something to show: the
// line-end mark after a title is no unit of its own, a block always starts a
// new line, and a block that begins with a mark has no empty paragraph.
UnitSet BuildUnits(const WordTable& table, UnitMode mode);

}  // namespace ombi
