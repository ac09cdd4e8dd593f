/*
 * Holds the constant table that gives each exercise kind its directive letter, parameter lines,
 * variants, options and routine, with searches over it by letter, code or catalogue number. The
 * list builder finds a kind by its letter, lets the kind's line layout and its variants' selecting
 * strings turn the parameter lines into a code, then looks up the title by that code.
 * ParameterLines writes the same strings back into a lesson, so changing one alters both reading
 * and writing.
 */
#include "shared/engine/ExerciseKinds.h"

#include "shared/engine/KindRoutines.h"

namespace ombi {
namespace {

// The codes of each kind: code, built-in title, what chooses it, number and
// title in the editor's catalogue.
constexpr KindVariant kA[] = {{"A", "LECTURE", "", 1, "LECTURE du texte"}};
constexpr KindVariant kB[] = {{"B", "REPERAGE", "", 3, "MOTS CHANGES / original"}};
constexpr KindVariant kC[] = {{"C", "MOTS NOUVEAUX", "", 4, "MOTS NOUVEAUX à recopier"}};
constexpr KindVariant kD[] = {{"D", "MOTS COLLES", "", 5, "MOTS COLLES sans espaces"}};
// The first variant's selecting string also sets how many flag lines are read, so all variants of
// a kind need strings of equal length. Here one line follows the number: O gives E1, and any other
// flag counts as N and gives E2.
constexpr KindVariant kE[] = {{"E1", "LACUNAIRE 1", "O", 11, "LACUNAIRE 1 réponse chiffrée"},
                              {"E2", "LACUNAIRE 2", "N", 12, "LACUNAIRE 2 réponse mots"}};
constexpr KindVariant kF[] = {{"F", "MOTS MELANGES", "", 7, "MOTS MELANGES à réordonner"}};
constexpr KindVariant kG[] = {{"G", "DICTEE", "", 23, "DICTEE masquage progressif"}};
constexpr KindVariant kH[] = {{"H", "RECITATION", "", 24, "RECITATION original effacé"}};
constexpr KindVariant kI[] = {{"I1", "VOYELLES", "O", 13, "VOYELLES à retrouver"},
                              {"I2", "CONSONNES", "N", 14, "CONSONNES à retrouver"}};
constexpr KindVariant kJ[] = {{"J", "PREMIERE LETTRE", "", 15, "PREMIERES LETTRES conservées"}};
// Two flag lines follow the number, the first flag standing first in the string: O then N makes
// "ON" and gives K3. The catalogue numbers of K2 and K3 run against the order of their codes.
constexpr KindVariant kK[] = {
    {"K1", "SILHOUETTE 1", "OO", 17, "SILHOUETTE 1 mots séparés avec écho"},
    {"K2", "SILHOUETTE 2", "NO", 19, "SILHOUETTE 2 tirets avec echo"},
    {"K3", "SILHOUETTE 3", "ON", 18, "SILHOUETTE 3 mots séparés sans echo"},
    {"K4", "SILHOUETTE 4", "NN", 20, "SILHOUETTE 4 tirets sans echo"}};
constexpr KindVariant kL[] = {{"L", "LETTRES MELANGEES", "", 6, "LETTRES MELANGEES dans les mots"}};
constexpr KindVariant kM[] = {{"M", "DECRYPTAGE 1", "", 21, "DECRYPTAGE 1 par les mots"}};
constexpr KindVariant kN[] = {{"N", "PREM/DERN LETTRES", "", 16, "PREM .& DERN. LETTRES masquées"}};
constexpr KindVariant kO[] = {{"O", "DECRYPTAGE 2", "", 22, "DECRYPTAGE 2 par les lettres"}};
// BuiltInTitle pads or cuts a title to 20 characters; this one has 19, so a longer wording would
// lose its end.
constexpr KindVariant kP[] = {{"P", "SKETCH 1 AVEC TEXTE", "", 25, "SKETCH 1 avec texte"}};
constexpr KindVariant kQ[] = {{"Q", "SKETCH 2 SANS TEXTE", "", 26, "SKETCH 2 d'après texte"}};
constexpr KindVariant kR[] = {{"R", "TRADUCTION", "", 28, "TRADUCTION"}};
constexpr KindVariant kS[] = {{"S", "SKETCH 3 SANS TEXTE", "", 27, "SKETCH 3 dérivé"}};
constexpr KindVariant kT[] = {{"T", "DICTEE ORALE", "", 31, "DICTEE ORALE texte entendu"}};
// A U line with another digit keeps that digit in its code and shows the
// first title.
constexpr KindVariant kU[] = {{"U1", "LIGNES MELANGEES", "1", 8, "LIGNES MELANGEES"},
                              {"U2", "PHRASES MELANGEES", "2", 9, "PHRASES MELANGEES"},
                              {"U3", "PARAGRAPHES MELANGES", "3", 10, "PARAGRAPHES MELANGES"}};
// The order matters: a "#2" line makes ReadParameterLines take the second variant by position,
// without comparing strings. BuildExerciseList joins consecutive untitled free exercises when the
// previous title starts with DIVERS and blanks, so another title here would stop them from
// joining.
constexpr KindVariant kX[] = {{"X", "DIVERS", "", 29, "DIVERS"},
                              {"X2", "DIVERS", "#2", 30, "DIVERS avec rappel du texte"}};
// W is the titled free exercise: the builder makes it of an X with a title,
// and the editor writes it as X. Written without a title it shows as X does.
constexpr KindVariant kW[] = {{"W", "DIVERS", "", 0, ""}, {"W2", "DIVERS", "#2", 0, ""}};
constexpr KindVariant kY[] = {{"Y", "LISTE DES MOTS", "", 2, "LISTE DES MOTS du texte"}};

// Each row names only what sets its kind apart from the defaults of
// ExerciseKind.
using L = KindLines;

// The lines value must suit the variants: DigitFlags takes one flag line per character of the
// selecting string, Variant needs a second entry to pick, and CodeDigit builds the code from the
// letter and the line's first character, so a U line "2" must match the code "U2".
constexpr ExerciseKind kKinds[] = {
    {.letter = 'A', .variants = kA, .helpKey = false, .fixedScore = 1000, .routine = RunReading},
    {.letter = 'B', .variants = kB, .content = true, .routine = RunChangedWords},
    {.letter = 'C', .variants = kC, .content = true, .helpKey = false, .routine = RunNewWords},
    {.letter = 'D', .variants = kD, .routine = RunGluedWords},
    {.letter = 'E',
     .lines = L::DigitFlags,
     .variants = kE,
     .choosesWords = true,
     .routine = RunCloze},
    {.letter = 'F', .variants = kF, .routine = RunShuffledWords},
    {.letter = 'G', .lines = L::Number, .variants = kG, .helpKey = false, .routine = RunDictation},
    {.letter = 'H', .variants = kH, .routine = RunRecitation},
    {.letter = 'I',
     .lines = L::DigitFlags,
     .variants = kI,
     .choosesWords = true,
     .routine = RunVowelsOrConsonants},
    {.letter = 'J',
     .lines = L::Digit,
     .variants = kJ,
     .choosesWords = true,
     .routine = RunFirstLetter},
    {.letter = 'K',
     .lines = L::DigitFlags,
     .variants = kK,
     .choosesWords = true,
     .routine = RunSilhouette},
    {.letter = 'L',
     .lines = L::Digit,
     .variants = kL,
     .choosesWords = true,
     .routine = RunShuffledLetters},
    {.letter = 'M',
     .lines = L::Digit,
     .variants = kM,
     .choosesWords = true,
     .routine = RunDecodingByWords},
    {.letter = 'N',
     .lines = L::Digit,
     .variants = kN,
     .choosesWords = true,
     .routine = RunFirstAndLastLetters},
    {.letter = 'O',
     .lines = L::Digit,
     .variants = kO,
     .choosesWords = true,
     .routine = RunDecodingByLetters},
    {.letter = 'P',
     .variants = kP,
     .content = true,
     .rewritesBlocks = true,
     .routine = RunSketchWithText},
    {.letter = 'Q',
     .variants = kQ,
     .content = true,
     .rewritesBlocks = true,
     .routine = RunDialogue},
    {.letter = 'R',
     .variants = kR,
     .content = true,
     .rewritesBlocks = true,
     .routine = RunDialogue},
    {.letter = 'S',
     .variants = kS,
     .content = true,
     .rewritesBlocks = true,
     .routine = RunDialogue},
    {.letter = 'T',
     .lines = L::Number,
     .variants = kT,
     .numberPrompt = "Nombre de lectures de chaque partie (1 à 3) : ",
     .routine = RunSpokenDictation},
    {.letter = 'U', .lines = L::CodeDigit, .variants = kU, .routine = RunShuffledUnits},
    {.letter = 'W',
     .lines = L::Variant,
     .variants = kW,
     .content = true,
     .rewritesBlocks = true,
     .freeRun = true,
     .routine = RunDialogue},
    {.letter = 'X',
     .lines = L::Variant,
     .variants = kX,
     .content = true,
     .rewritesBlocks = true,
     .freeRun = true,
     .routine = RunDialogue},
    {.letter = 'Y', .variants = kY, .helpKey = false, .fixedScore = 1000, .routine = RunWordList},
};

}  // namespace

std::span<const ExerciseKind> ExerciseKinds() { return kKinds; }

// Letters match exactly, capitals only. A null result makes BuildExerciseList end the list with an
// error entry; it deals with Z beforehand, since Z has no row.
const ExerciseKind* FindKind(char letter) {
  for (const ExerciseKind& k : kKinds)
    if (k.letter == letter) return &k;
  return nullptr;
}

// Looks at the first character alone, so "U7" still finds the U kind, which lets BuiltInTitle fall
// back to that kind's first title. The empty check comes first because code[0] would have no
// letter to give.
const ExerciseKind* FindKindOfCode(const ExerciseCode& code) {
  return code.empty() ? nullptr : FindKind(code[0]);
}

// The whole code must match, so "U7" or a bare "U" gives nullptr although its kind exists;
// ParameterLines then returns no lines. The pointer refers to static data and stays valid for the
// whole run.
const KindVariant* FindVariant(const ExerciseCode& code) {
  const ExerciseKind* k = FindKindOfCode(code);
  if (!k) return nullptr;
  for (const KindVariant& v : k->variants)
    if (v.code == code) return &v;
  return nullptr;
}

CatalogueEntry FindCatalogueEntry(int n) {
  // The lower bound is needed: W and W2 carry catalogue number 0, so a search for 0 would
  // otherwise return W.
  if (n < 1 || n > kCatalogueSize) return {};
  // The first match wins, so a number used twice would hide the later variant. The tables use 1 to
  // 31 once each, in an order unlike that of the letters: 2 is Y and 6 is L.
  for (const ExerciseKind& k : kKinds)
    for (const KindVariant& v : k.variants)
      if (v.catalogue == n) return {&k, &v};
  return {};
}

std::string KindsThatRun() {
  std::string s;
  for (const ExerciseKind& k : kKinds) {
    // A kind without a routine is left out before any separator is written, so the text, which
    // begins "A (LECTURE), B (REPERAGE)", never gets a stray comma.
    if (!k.routine) continue;
    if (!s.empty()) s += ", ";
    s += k.letter;
    s += " (";
    // Only the first variant's title stands for the kind, so E appears as "E (LACUNAIRE 1)", and W
    // and X both appear as DIVERS.
    s += k.variants.front().title;
    s += ')';
  }
  return s;
}

}  // namespace ombi
