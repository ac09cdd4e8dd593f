/*
 * Holds the table of exercise kinds against the code that reads it or writes from it. Short
 * lessons are built into an ExerciseList and its entry compared with the table's code, title and
 * parameter; the editor's parameter lines then go back through the same builder, so writing and
 * reading must agree. Further tests cover codes outside the table, the numbered catalogue, the
 * flags for help, score and blocks, the dispatch, and the README sentence. Expected values are
 * spelled out here, so a change to the table usually has to be repeated in these lists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseDispatch.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/Cp850.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

// Titles in the list are twenty characters wide, filled up with blanks, so an expected title is
// brought to that width first. "PARAGRAPHES MELANGES" takes all twenty; resize would cut a longer
// one.
std::string Pad(std::string s) {
  s.resize(20, ' ');
  return s;
}

// One code as a lesson writes it: the directive's letter and the lines after
// it, and the entry they give.
struct FormatCase {
  char letter;
  std::vector<std::string> lines;
  std::string code, title;
  // -1 stands for a code without a parameter. 0 is a value of its own: the editor writes it out as
  // a line "0".
  int parameter;
};

// The lines after the letter choose the variant. For E and I, O gives 1 and N gives 2. K has two
// flags: N in the first adds 1 and N in the second adds 2, so "N", "N" gives 1 + 1 + 2 = K4. The
// digit of U goes into the code and not into the parameter, which stays -1. "#2" turns W and X
// into W2 and X2 under the same title.
const FormatCase kFormat[] = {
    {'A', {}, "A", "LECTURE", -1},
    {'B', {}, "B", "REPERAGE", -1},
    {'C', {}, "C", "MOTS NOUVEAUX", -1},
    {'D', {}, "D", "MOTS COLLES", -1},
    {'E', {"3", "O"}, "E1", "LACUNAIRE 1", 3},
    {'E', {"4", "N"}, "E2", "LACUNAIRE 2", 4},
    {'F', {}, "F", "MOTS MELANGES", -1},
    {'G', {"12"}, "G", "DICTEE", 12},
    {'H', {}, "H", "RECITATION", -1},
    {'I', {"2", "O"}, "I1", "VOYELLES", 2},
    {'I', {"5", "N"}, "I2", "CONSONNES", 5},
    {'J', {"1"}, "J", "PREMIERE LETTRE", 1},
    {'K', {"1", "O", "O"}, "K1", "SILHOUETTE 1", 1},
    {'K', {"2", "N", "O"}, "K2", "SILHOUETTE 2", 2},
    {'K', {"3", "O", "N"}, "K3", "SILHOUETTE 3", 3},
    {'K', {"4", "N", "N"}, "K4", "SILHOUETTE 4", 4},
    {'L', {"2"}, "L", "LETTRES MELANGEES", 2},
    {'M', {"3"}, "M", "DECRYPTAGE 1", 3},
    {'N', {"4"}, "N", "PREM/DERN LETTRES", 4},
    {'O', {"5"}, "O", "DECRYPTAGE 2", 5},
    {'P', {}, "P", "SKETCH 1 AVEC TEXTE", -1},
    {'Q', {}, "Q", "SKETCH 2 SANS TEXTE", -1},
    {'R', {}, "R", "TRADUCTION", -1},
    {'S', {}, "S", "SKETCH 3 SANS TEXTE", -1},
    {'T', {"3"}, "T", "DICTEE ORALE", 3},
    {'U', {"1"}, "U1", "LIGNES MELANGEES", -1},
    {'U', {"2"}, "U2", "PHRASES MELANGEES", -1},
    {'U', {"3"}, "U3", "PARAGRAPHES MELANGES", -1},
    {'W', {}, "W", "DIVERS", -1},
    {'W', {"#2"}, "W2", "DIVERS", -1},
    {'X', {}, "X", "DIVERS", -1},
    {'X', {"#2"}, "X2", "DIVERS", -1},
    {'Y', {}, "Y", "LISTE DES MOTS", -1},
};

// Works in both directions: each case must build its entry, and then the codes gathered in the set
// must cover the whole table. A variant added to the table without a case in kFormat therefore
// fails here.
TEST(KindsTable, EveryCodeOfTheTableBuildsTheEntryTheLessonFormatGives) {
  std::set<std::string> tested;
  for (const FormatCase& c : kFormat) {
    SCOPED_TRACE(c.code);
    std::vector<std::string> lines{"*", std::string("&") + c.letter};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back("&Z");
    LessonText t = support::LessonOf(lines);
    ExerciseList list;
    BuildExerciseList(t, list);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.Entry(1).code, c.code);
    EXPECT_EQ(list.Entry(1).title, Pad(c.title));
    EXPECT_EQ(list.Entry(1).parameter, c.parameter);
    // Asking for the second exercise of a lesson that holds one gives the place of "&Z", counted
    // from 1. For A the lines are "*", "&A", "&Z", so the answer is 3.
    EXPECT_EQ(ExerciseFirstLine(t, list, 2), static_cast<int>(lines.size()));
    EXPECT_EQ(BuiltInTitle(c.code), Pad(c.title));
    const ExerciseKind* kind = FindKind(c.letter);
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(FindVariant(c.code), nullptr);
    EXPECT_EQ(FindKindOfCode(c.code), kind);
    tested.insert(c.code);
  }
  // Every row and every code of the table is one of the cases above.
  for (const ExerciseKind& k : ExerciseKinds()) {
    // An empty row would pass the loop below without a single check, so it is refused first.
    ASSERT_FALSE(k.variants.empty()) << k.letter;
    for (const KindVariant& v : k.variants) {
      EXPECT_EQ(v.code[0], k.letter);
      EXPECT_TRUE(tested.count(std::string(v.code))) << v.code << " has no case of the format";
    }
  }
}

// The flags and the variant digit come from the code, the number from the parameter: "K2" with 3
// gives "3", "N", "O", while "U3" gives "3" although its parameter is -1. Codes the table does not
// hold give no lines, even when a parameter comes with them, as "?" with 3 shows.
TEST(KindsTable, ParameterLinesAsTheEditorWritesThem) {
  struct Case {
    std::string code;
    int parameter;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A", -1, {}},
      {"E1", 4, {"4", "O"}},
      {"E2", 0, {"0", "N"}},
      {"I1", 3, {"3", "O"}},
      {"K1", 2, {"2", "O", "O"}},
      {"K2", 3, {"3", "N", "O"}},
      {"K3", 1, {"1", "O", "N"}},
      {"K4", 5, {"5", "N", "N"}},
      {"J", 5, {"5"}},
      {"G", 12, {"12"}},
      {"U3", -1, {"3"}},
      {"X", -1, {}},
      {"X2", -1, {"#2"}},
      {"U7", -1, {}},
      {"?", 3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParameterLines(c.code, c.parameter), c.lines) << c.code;
}

// What the editor writes for each code, the list builder reads back.
TEST(KindsTable, EveryCodeWrittenReadsBackTheSame) {
  for (const ExerciseKind& k : ExerciseKinds()) {
    for (const KindVariant& v : k.variants) {
      const std::string code(v.code);
      // Only these three line forms carry a number back into the entry. The other kinds are given
      // -1 and must read back -1. 7 is one digit long, so it suits the one-digit forms as well as
      // the longer number.
      const bool hasParameter = k.lines == KindLines::Digit || k.lines == KindLines::DigitFlags ||
                                k.lines == KindLines::Number;
      // Twenty blanks after the letter leave the title field empty, and the entry must then carry
      // the variant's own title. The format cases above have no title field at all and get the
      // same result.
      std::vector<std::string> lines{"*", std::string("&") + k.letter + std::string(20, ' ')};
      for (const std::string& l : ParameterLines(code, hasParameter ? 7 : -1)) lines.push_back(l);
      lines.push_back("&Z");
      LessonText t = support::LessonOf(lines);
      ExerciseList list;
      BuildExerciseList(t, list);
      ASSERT_EQ(list.count, 1) << code;
      EXPECT_EQ(list.Entry(1).code, code);
      EXPECT_EQ(list.Entry(1).parameter, hasParameter ? 7 : -1) << code;
      EXPECT_EQ(list.Entry(1).title, Pad(std::string(v.title))) << code;
    }
  }
}

// Lookups are case-sensitive, so 'a' finds nothing although 'A' is a kind. A failed lookup gives a
// null pointer, while a failed title lookup gives twenty blanks and not an empty string.
TEST(KindsTable, LettersOutsideTheTable) {
  for (char c : {'Z', 'V', 'a', '?', '\0'}) EXPECT_EQ(FindKind(c), nullptr) << c;
  EXPECT_EQ(FindVariant("U7"), nullptr);
  EXPECT_EQ(FindVariant(""), nullptr);
  EXPECT_EQ(FindKindOfCode("?"), nullptr);
  // A U digit the table does not hold keeps the digit and shows the first title.
  EXPECT_EQ(BuiltInTitle("U7"), Pad("LIGNES MELANGEES"));
  EXPECT_EQ(BuiltInTitle("?"), Pad(""));
}

TEST(KindsTable, EditorCatalogueOfThirtyOneEntries) {
  struct Entry {
    const char* code;
    const char* title;
  };
  // The order is part of what is tested, since an entry is found by its number: K3 stands before
  // K2, and Y is number 2. W and W2 are in the table but have no place in this catalogue.
  const Entry expected[kCatalogueSize] = {
      {"A", "LECTURE du texte"},
      {"Y", "LISTE DES MOTS du texte"},
      {"B", "MOTS CHANGES / original"},
      {"C", "MOTS NOUVEAUX à recopier"},
      {"D", "MOTS COLLES sans espaces"},
      {"L", "LETTRES MELANGEES dans les mots"},
      {"F", "MOTS MELANGES à réordonner"},
      {"U1", "LIGNES MELANGEES"},
      {"U2", "PHRASES MELANGEES"},
      {"U3", "PARAGRAPHES MELANGES"},
      {"E1", "LACUNAIRE 1 réponse chiffrée"},
      {"E2", "LACUNAIRE 2 réponse mots"},
      {"I1", "VOYELLES à retrouver"},
      {"I2", "CONSONNES à retrouver"},
      {"J", "PREMIERES LETTRES conservées"},
      {"N", "PREM .& DERN. LETTRES masquées"},
      {"K1", "SILHOUETTE 1 mots séparés avec écho"},
      {"K3", "SILHOUETTE 3 mots séparés sans echo"},
      {"K2", "SILHOUETTE 2 tirets avec echo"},
      {"K4", "SILHOUETTE 4 tirets sans echo"},
      {"M", "DECRYPTAGE 1 par les mots"},
      {"O", "DECRYPTAGE 2 par les lettres"},
      {"G", "DICTEE masquage progressif"},
      {"H", "RECITATION original effacé"},
      {"P", "SKETCH 1 avec texte"},
      {"Q", "SKETCH 2 d'après texte"},
      {"S", "SKETCH 3 dérivé"},
      {"R", "TRADUCTION"},
      {"X", "DIVERS"},
      {"X2", "DIVERS avec rappel du texte"},
      {"T", "DICTEE ORALE texte entendu"},
  };
  for (int n = 1; n <= kCatalogueSize; ++n) {
    const CatalogueEntry e = FindCatalogueEntry(n);
    ASSERT_NE(e.variant, nullptr) << n;
    EXPECT_EQ(e.variant->code, expected[n - 1].code) << n;
    EXPECT_EQ(e.variant->catalogueTitle, expected[n - 1].title) << n;
    // Measured after conversion to CP850, where a letter is one byte, so the size is the width on
    // the screen. The K1 title has 35 characters but 38 bytes in UTF-8, and would fail if its
    // bytes were counted unconverted.
    EXPECT_LE(Cp(e.variant->catalogueTitle).size(), 36u) << n;
    EXPECT_EQ(e.kind, FindKindOfCode(std::string(e.variant->code))) << n;
  }
  // Numbers run from 1 to kCatalogueSize; one step outside at either end gives an entry with a
  // null variant.
  for (int n : {0, -1, kCatalogueSize + 1}) EXPECT_EQ(FindCatalogueEntry(n).variant, nullptr);
}

TEST(KindsTable, WhatTheScreensAndTheScoringReadMatchesTheKinds) {
  // Reading, new words, dictation and the word list have no help; reading and
  // the word list always score 1000; the sketches, translation and the free
  // exercise replace the blocks.
  for (const ExerciseKind& k : ExerciseKinds()) {
    SCOPED_TRACE(k.letter);
    const std::string letter(1, k.letter);
    EXPECT_EQ(k.helpKey, std::string("ACGY").find(k.letter) == std::string::npos);
    // -1 means that the kind has no fixed score.
    EXPECT_EQ(k.fixedScore, letter == "A" || letter == "Y" ? 1000 : -1);
    EXPECT_EQ(k.rewritesBlocks, std::string("PQRSWX").find(k.letter) != std::string::npos);
    // These are the letters that rewrite the blocks, with B and C added.
    EXPECT_EQ(k.content, std::string("BCPQRSWX").find(k.letter) != std::string::npos);
    EXPECT_EQ(k.freeRun, letter == "W" || letter == "X");
  }
}

TEST(KindsTable, TheDispatchGivesEachRowsRoutine) {
  for (const ExerciseKind& k : ExerciseKinds())
    EXPECT_EQ(FindExerciseRoutine(k.letter), k.routine) << k.letter;
  // The kinds built so far.
  EXPECT_NE(FindKind('A')->routine, nullptr);
  // The loop is also satisfied by a kind whose routine is null on both sides, so the kinds known
  // to be built are checked by name.
  EXPECT_NE(FindKind('Y')->routine, nullptr);
  const std::string run = KindsThatRun();
  // The comma belongs to the check: at least one more kind must follow A.
  EXPECT_TRUE(run.starts_with("A (LECTURE), ")) << run;
  EXPECT_NE(run.find("Y (LISTE DES MOTS)"), std::string::npos);
}

// The README says which kinds run; it must follow the table as kinds land.
TEST(KindsTable, ReadmeNamesTheKindsThatRun) {
  std::ifstream in(std::string(OMBI_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in) << "README.md";
  // Words only: the README wraps its lines anywhere.
  std::istringstream words{std::string(std::istreambuf_iterator<char>(in), {})};
  // Each run of blanks and line ends becomes one blank, and each word gets one after it, the last
  // included. The search below can therefore ask for a blank after the full stop even when the
  // sentence ends the README.
  std::string text, w;
  while (words >> w) text += w + ' ';
  const std::string line = "Kinds that run so far: " + KindsThatRun() + ".";
  EXPECT_NE(text.find(line + ' '), std::string::npos)
      << "README.md must say, in its section on exercise kinds:\n"
      << line;
}

}  // namespace
}  // namespace ombi
