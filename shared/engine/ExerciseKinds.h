#pragma once
// The table of exercise kinds: everything the programs know about a kind, one
// row per directive letter. The list builder, the runner, the status line, the
// scoring, ombilesson and the editor read it; nothing else lists kinds.
//
// Adding a kind (its row is already in ExerciseKinds.cpp, with routine nullptr):
//  1. Write its routine in shared/engine/RunKind.cpp (RunRecitation.cpp, ...)
//     with the table's signature, `ExerciseRoutine` of ExerciseRoutine.h, and
//     declare it in shared/engine/KindRoutines.h under its letter.
//  2. Put the routine's name in place of nullptr in the kind's row.
//  3. Add the letter to the list of kinds that run in README.md (a test says
//     the exact line when it is out of date).
// The runner, the editor's try-out and `ombilesson check` then run it; the
// test engine_kinds_test checks every row against the lesson format.
#include <span>
#include <string>
#include <string_view>

#include "shared/engine/ExerciseRoutine.h"
#include "shared/lesson/ExerciseList.h"

namespace ombi {

// The parameter lines after a kind's directive, as the list builder reads them.
enum class KindLines {
  None,        // no parameter line
  Digit,       // a number line, the minimum length, the parameter (J L M N O)
  DigitFlags,  // the same, then O/N flag lines choosing the variant (E I K)
  Number,      // a number line, the erase advance or the times said, the parameter (G T)
  CodeDigit,   // a digit that becomes the code's second character, not stored (U)
  Variant,     // an optional "#2" line choosing the second variant (X W)
};

// One code of a kind and what goes with it.
struct KindVariant {
  std::string_view code;   // "E1"
  std::string_view title;  // built-in title, unpadded
  // What chooses this variant after the parameter line: for DigitFlags its
  // flags, one line each ("O" yes, "N" no: K3 is "ON"); for CodeDigit its
  // digit; for Variant "#2" for the second variant, empty for the first.
  std::string_view select;
  int catalogue = 0;                // its number in the editor's catalogue; 0: not there
  std::string_view catalogueTitle;  // the editor's title, UTF-8 (convert with Cp)
};

// An ExerciseKind's fixedScore when its runs are scored from help and time.
constexpr int kScoredFromHelpAndTime = -1;

// Every field but the letter, the variants and the routine has the value most
// kinds take, so that a row names only what sets its kind apart.
struct ExerciseKind {
  char letter = ' ';
  KindLines lines = KindLines::None;
  std::span<const KindVariant> variants{};  // the first is the default
  bool content = false;                     // the teacher types content lines after the parameters
  bool helpKey = true;                      // the status line shows "F1-Aide" for it
  int fixedScore = kScoredFromHelpAndTime;  // every run scores this
  bool rewritesBlocks = false;  // its routine fills the word table's blocks with its own
                                // material: the runner builds them again after it
  bool freeRun = false;         // consecutive directives of one entry play as one run (X)
  bool choosesWords = false;    // its items are the words it chooses by its minimum length
                                // and lists: a run that counted none offered nothing
  // What the editor asks for a Number line, UTF-8.
  std::string_view numberPrompt = "Avance effacement de (nombre de caractères) : ";
  ExerciseRoutine routine = nullptr;  // nullptr: not yet built
};

// Every row, in letter order.
std::span<const ExerciseKind> ExerciseKinds();

// The row of a directive letter; nullptr for the end letter Z and letters
// outside the table.
const ExerciseKind* FindKind(char letter);

// The row of a code (its first character); nullptr when there is none.
const ExerciseKind* FindKindOfCode(const ExerciseCode& code);

// The variant of a code ("K3"); nullptr for a code the table does not hold
// ("U7", "?").
const KindVariant* FindVariant(const ExerciseCode& code);

// The editor's catalogue: entries 1 to kCatalogueSize, as numbered there.
inline constexpr int kCatalogueSize = 31;
struct CatalogueEntry {
  const ExerciseKind* kind = nullptr;
  const KindVariant* variant = nullptr;
};
// The entry numbered n; both pointers nullptr outside 1 to kCatalogueSize.
CatalogueEntry FindCatalogueEntry(int n);

// "A (LECTURE), Y (LISTE DES MOTS)": the kinds whose routine is built, in
// letter order, each with its first variant's title. For messages and the
// README.
std::string KindsThatRun();

}  // namespace ombi
