#pragma once
// The text builder: fills the word table from the lesson text.

namespace ombi {

struct Context;

// What a build met beyond the word table's limits.
struct BuildReport {
  bool tooManyBlocks = false;  // a title line beyond the block capacity (the build stopped)
  int tooManyBlocksLine = 0;   // that title line
  bool tooManyTokens = false;  // more than 255 distinct tokens: the rest read as "***"
  bool longSentence = false;   // a sentence past 100 words: the 100th was replaced
  int longSentenceBlock = 0;   // the first such sentence's block
  bool longBlock = false;      // a block past 20 sentences: the 20th took the rest
  int longBlockNumber = 0;     // the first such block
};

// The number of blocks the word table may hold: what the start-up reserved, at most 10.
int BlockCapacity(const Context& ctx);

// Reads from the line cursor (the caller sets it) up to a line beginning with
// "*" and fills the word table. A title line beyond the block capacity stops
// the build and is reported; nothing else stops it.
BuildReport FillWordTable(Context& ctx);

// FillWordTable, but a title beyond the block capacity ends the program with
// the memory message (exit code 0).
void BuildWordTable(Context& ctx);

}  // namespace ombi
