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

// What the list builder read in an exercise's parameter lines.
struct ExerciseParameters {
  int number = 0;     // the number line: a minimum length, an erase advance
  std::string flags;  // the flag lines, upper case (ExerciseEntry::flags)
  // Flag k (from 0); a blank beyond the flags read.
  char Flag(std::size_t k) const { return k < flags.size() ? flags[k] : ' '; }
};

// The parameters of the exercise whose directive is the line before the
// cursor, as the list builder read them into its entry; the cursor passes
// its number line and flag lines. For the kinds with a number line.
ExerciseParameters TakeParameters(Context& ctx);

}  // namespace ombi
