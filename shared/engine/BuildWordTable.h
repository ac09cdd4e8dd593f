#pragma once
// The text builder: fills the word table from the lesson text.

namespace ombi {

struct Context;

// What a build met beyond the word table's limits.
struct BuildReport {
  // Each limit with the lesson line where it was first met (0: not met).
  int tooManyBlocksLine = 0;  // a title beyond the block capacity: the build stopped there
  int tooManyTokensLine = 0;  // more than 255 distinct tokens: the rest read as "***"
  int longSentenceLine = 0;   // a sentence past 100 words: its later words replace the 100th
  int longBlockLine = 0;      // a block past 20 sentences: the 20th takes the rest
  bool TooManyBlocks() const { return tooManyBlocksLine != 0; }
};

// The number of blocks the word table may hold: what the start-up reserved, at most 10.
int BlockCapacity(const Context& ctx);

// Reads from the line cursor (the caller sets it) up to a line beginning with
// "*" and fills the word table. A title line beyond the block capacity stops
// the build and is reported. The lesson's last line is never read, nor the
// lines from stopLine on (0: no such bound).
BuildReport FillWordTable(Context& ctx, int stopLine = 0);

// FillWordTable, but a title beyond the block capacity ends the program with
// the memory message (exit code 0).
void BuildWordTable(Context& ctx);

}  // namespace ombi
