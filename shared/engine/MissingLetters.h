#pragma once
// The plan the missing-letter kinds share (VOYELLES and CONSONNES, PREMIERE
// LETTRE, PREM/DERN LETTRES): each block is written with some letters shown
// as "_" (holes), then the student fills the holes of that block; the next
// block goes on below.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/answer/TakeLetterFields.h"
#include "shared/engine/ExerciseRoutine.h"
#include "shared/text/WriteTokens.h"

namespace ombi {

struct Context;

// The holes of one block, in the order of writing: what each expects and
// where its first character was written.
struct HoleTable {
  std::vector<std::string> expected;
  std::vector<FieldPlace> places;

  int Count() const { return static_cast<int>(expected.size()); }
  // A new hole at the cursor of the work window, expecting text.
  void Open(Context& ctx, std::string text = {});
  // One more character for the last hole.
  void Append(char c) { expected.back() += c; }
};

// Writes one token at the cursor: as it is, or as a chosen word with its holes
// added to the table and the results raised.
using HoleWriter = std::function<void(const TokenAt& t, int block, HoleTable& holes)>;

// Writes each block with the writer and takes its letter fields in the given
// mode. A block taller than the work window goes a screenful at a time.
RoutineResult RunMissingLetters(Context& ctx, FieldMode mode, const HoleWriter& write);

// The kinds that hide a word's first or last characters (J, N): reads the
// minimum length (and the word lists), writes each chosen word through hide
// and the other tokens as they are, and takes the fields in any mode. They
// choose only words of two characters or more that do not begin with a
// punctuation mark and can be typed back, among those IsChosenToken chooses,
// and no more once the block has 199 holes.
RoutineResult RunEndsHoles(Context& ctx, const HoleWriter& hide);

}  // namespace ombi
