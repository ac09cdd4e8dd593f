#pragma once
// Readers of an exercise's own lines, through the line cursor.
#include <cstdint>
#include <string>
#include <vector>

namespace ombi {

struct Context;

// Fills the word-pair list from the lines up to the next line beginning with
// "*" (not consumed): first word (hyphen kept), then the rest of the line.
// Empty lines are skipped; at least one line is read.
void ReadWordPairs(Context& ctx);

// The same loop, each non-empty trimmed line (cut to 20 characters) a word of
// the list (words[0] is word 1, at most 10 kept). The pair-list count is the
// number kept.
void ReadWordLines(Context& ctx, std::vector<std::string>& words);

// The line at the cursor by the rule of the lesson's number lines
// (ParseNumberLine); advances the cursor by 1.
int16_t ReadNumberLine(Context& ctx);

// The first character of the line at the cursor, a blank when the line is
// empty (a parameter line's choice, such as "O" or "N"); advances the cursor
// by 1.
char ReadFlagLine(Context& ctx);

}  // namespace ombi
