#pragma once
// The lesson's exercise list: one entry per exercise directive of the text.
#include <array>
#include <cstdint>
#include <string>

namespace ombi {

// "A", "E1", "K3", "U2", "X2", "W"...
using ExerciseCode = std::string;

inline constexpr int kMaxExercises = 18;
inline constexpr std::size_t kTitleWidth = 20;

struct ExerciseEntry {
  ExerciseCode code;
  std::string title = std::string(kTitleWidth, ' ');  // exactly 20 characters
  int16_t parameter = -1;                             // -1: the kind has none
  // The flag lines after the number line (E I K), each its first character
  // in upper case, a blank for an empty line; empty for the other kinds.
  std::string flags;
  uint16_t passages = 0;  // the student's results
  uint16_t help = 0;
  uint16_t time = 0;       // seconds
  uint16_t firstLine = 0;  // the directive line in the lesson text
};

struct ExerciseList {
  int count = 0;  // 0 to 18
  // Entries 1 to 19: entries[0] is entry 1; entry count + 1 holds the end
  // directive's line in its first line.
  std::array<ExerciseEntry, kMaxExercises + 1> entries;

  ExerciseEntry& Entry(int n) { return entries[n - 1]; }
  const ExerciseEntry& Entry(int n) const { return entries[n - 1]; }
};

}  // namespace ombi
