/*
 * Tests how a lesson's text becomes a numbered list of exercises, and how the same directives are
 * read one at a time. The list tests build a text from literal lines, pass it to BuildExerciseList
 * and check the entries, the reported changes or the text itself, which the builder may alter.
 * Lines and entries count from 1, and the slot after the last entry tells where the exercises end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/Directive.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

using support::LessonOf;

std::string Pad(std::string s) {
  s.resize(20, ' ');
  return s;
}

// The title is written here without its padding. A parameter of -1 means that the entry carries no
// number: U1 has a digit line, but the digit only shows in its code.
struct Expected {
  std::string code, title;
  int parameter, firstLine;
};

struct Case {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Expected> entries;
  int endLine;  // first line of the end slot
};

// Neighbouring X directives, or W ones, with the same title make one entry, placed at the first.
// Untitled, the second one's #2 line counts: X, a, X, #2 gives X2, but X, #2, X gives X. Titled,
// the first one decides, so W Jeu, #2, W Jeu gives X2.
TEST(LessonExercises, CatalogueTable) {
  // A number must stand alone on its line, blanks aside: for G, " 25" reads as 25, while "25 mots"
  // and an empty line read as 0. Flag lines after the number choose the variant, as O or N does
  // between E1 and E2.
  const Case cases[] = {
      {"no directive", {"texte", "*"}, {}, 3},
      {"Z first", {"texte", "&Z", "&A"}, {}, 2},
      {"plain kinds",
       {"*", "&A", "&B", "&C", "&D", "&F", "&H", "&P", "&Q", "&R", "&S", "&Y", "&Z"},
       {{"A", "LECTURE", -1, 2},
        {"B", "REPERAGE", -1, 3},
        {"C", "MOTS NOUVEAUX", -1, 4},
        {"D", "MOTS COLLES", -1, 5},
        {"F", "MOTS MELANGES", -1, 6},
        {"H", "RECITATION", -1, 7},
        {"P", "SKETCH 1 AVEC TEXTE", -1, 8},
        {"Q", "SKETCH 2 SANS TEXTE", -1, 9},
        {"R", "TRADUCTION", -1, 10},
        {"S", "SKETCH 3 SANS TEXTE", -1, 11},
        {"Y", "LISTE DES MOTS", -1, 12}},
       13},
      {"E and I flags",
       {"&E", "3", "O", "&E", "4", "N", "&I", "2", "O", "&I", "5", "x", "&Z"},
       {{"E1", "LACUNAIRE 1", 3, 1},
        {"E2", "LACUNAIRE 2", 4, 4},
        {"I1", "VOYELLES", 2, 7},
        {"I2", "CONSONNES", 5, 10}},
       13},
      {"digit kinds",
       {"&J", "1", "&L", "2", "&M", "3", "&N", "4", "&O", "5", "&Z"},
       {{"J", "PREMIERE LETTRE", 1, 1},
        {"L", "LETTRES MELANGEES", 2, 3},
        {"M", "DECRYPTAGE 1", 3, 5},
        {"N", "PREM/DERN LETTRES", 4, 7},
        {"O", "DECRYPTAGE 2", 5, 9}},
       11},
      {"K flags",
       {"&K", "2", "N", "O", "&K", "1", "O", "O", "&K", "3", "O", "N", "&K", "4", "N", "N", "&Z"},
       {{"K2", "SILHOUETTE 2", 2, 1},
        {"K1", "SILHOUETTE 1", 1, 5},
        {"K3", "SILHOUETTE 3", 3, 9},
        {"K4", "SILHOUETTE 4", 4, 13}},
       17},
      {"G numbers",
       {"&G", " 25", "&G", "25 mots", "&G", "", "&G", "7", "&Z"},
       {{"G", "DICTEE", 25, 1},
        {"G", "DICTEE", 0, 3},
        {"G", "DICTEE", 0, 5},
        {"G", "DICTEE", 7, 7}},
       9},
      {"U digits",
       {"&U", "1", "&U", "2", "&U", "3", "&U", "7", "&Z"},
       {{"U1", "LIGNES MELANGEES", -1, 1},
        {"U2", "PHRASES MELANGEES", -1, 3},
        {"U3", "PARAGRAPHES MELANGES", -1, 5},
        {"U7", "LIGNES MELANGEES", -1, 7}},
       9},
      {"two untitled X, #2 after the second",
       {"*", "&X", "a", "&X", "#2", "b", "&Z"},
       {{"X2", "DIVERS", -1, 2}},
       7},
      {"#2 only after the first X", {"&X", "#2", "&X", "&Z"}, {{"X", "DIVERS", -1, 1}}, 4},
      {"X runs split by another kind",
       {"&X", "&A", "&X", "&Z"},
       {{"X", "DIVERS", -1, 1}, {"A", "LECTURE", -1, 2}, {"X", "DIVERS", -1, 3}},
       4},
      {"two titled X",
       {"&X Questions", "a", "&X  Questions", "b", "&Z"},
       {{"X", "Questions", -1, 1}},
       5},
      {"titled W run decided by its first",
       {"&W Jeu", "#2", "&W Jeu", "&W Autre", "&Z"},
       {{"X2", "Jeu", -1, 1}, {"W", "Autre", -1, 4}},
       5},
      {"titled A of 13 characters",
       {"&A   Lecture libre", "&Z"},
       {{"A", "Lecture libre", -1, 1}},
       2},
      {"title cut to 20",
       {"&B Un titre bien trop long", "&Z"},
       {{"B", "Un titre bien trop l", -1, 1}},
       2},
      {"W without title", {"&W", "&Z"}, {{"W", "DIVERS", -1, 1}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonText t = LessonOf(c.lines);
    ExerciseList list;
    BuildExerciseList(t, list);
    // A wrong count must stop the test here, because the loop below uses the list's own count to
    // index c.entries.
    ASSERT_EQ(list.count, static_cast<int>(c.entries.size()));
    for (int n = 1; n <= list.count; ++n) {
      const Expected& e = c.entries[n - 1];
      EXPECT_EQ(list.Entry(n).code, e.code) << n;
      EXPECT_EQ(list.Entry(n).title, Pad(e.title)) << n;
      EXPECT_EQ(list.Entry(n).parameter, e.parameter) << n;
      EXPECT_EQ(list.Entry(n).firstLine, e.firstLine) << n;
    }
    EXPECT_EQ(list.Entry(list.count + 1).firstLine, c.endLine);
    EXPECT_EQ(t.Line(c.endLine), "&Z");
  }
}

TEST(LessonExercises, NoDirectiveAppendsTheEndLine) {
  LessonText t = LessonOf({"texte", "*"});
  ExerciseList list;
  const ExerciseListChanges ch = BuildExerciseList(t, list);
  EXPECT_TRUE(ch.appendedEnd);
  EXPECT_EQ(t.lineCount, 3);
  EXPECT_EQ(t.Line(3), "&Z");
}

// Letters are case-sensitive and a bare & is unknown too. The list stops at the bad line, so the
// count of 2 is &A plus the error entry, and &B gets none.
TEST(LessonExercises, UnknownLetterEndsTheListWithTheErrorEntry) {
  for (const char* bad : {"&V", "&a", "&"}) {
    LessonText t = LessonOf({"*", "&A", bad, "&B", "&Z"});
    ExerciseList list;
    const ExerciseListChanges ch = BuildExerciseList(t, list);
    EXPECT_EQ(list.count, 2) << bad;
    EXPECT_EQ(list.Entry(2).title, "*** erreur ***      ");
    EXPECT_EQ(list.Entry(2).firstLine, 3);
    EXPECT_EQ(ch.errorAt, 3);
  }
}

// The error entry's lines run up to the next directive, or to the end.
TEST(LessonExercises, UnknownLetterGivesTheEndSlotALine) {
  struct Case {
    std::vector<std::string> lines;
    int endLine;
  };
  const Case cases[] = {
      {{"*", "&A", "&V", "a", "b", "&B", "&Z"}, 6},
      {{"*", "&A", "&V", "a"}, 5},
      {{"*", "&V"}, 3},
  };
  for (const Case& c : cases) {
    LessonText t = LessonOf(c.lines);
    ExerciseList list;
    BuildExerciseList(t, list);
    EXPECT_EQ(ExerciseFirstLine(t, list, list.count + 1), c.endLine) << c.lines.size();
    EXPECT_EQ(t.lineCount, static_cast<int>(c.lines.size()));
  }
}

TEST(LessonExercises, NineteenthDirectiveBecomesTheEnd) {
  std::vector<std::string> lines{"*"};
  for (int i = 0; i < 20; ++i) lines.push_back("&A");
  LessonText t = LessonOf(lines);
  ExerciseList list;
  const ExerciseListChanges ch = BuildExerciseList(t, list);
  EXPECT_EQ(list.count, 18);
  EXPECT_EQ(t.Line(20), "&Z");
  EXPECT_EQ(ch.tooManyAt, 20);
  EXPECT_EQ(ExerciseFirstLine(t, list, 19), 20);
  EXPECT_EQ(t.lineCount, 21);
}

TEST(LessonExercises, FullTextWithoutEndWritesNothingPastLine400) {
  std::vector<std::string> lines(399, "texte");
  lines.push_back("&A");
  LessonText t = LessonOf(lines);
  ExerciseList list;
  const ExerciseListChanges ch = BuildExerciseList(t, list);
  EXPECT_TRUE(ch.noRoomForEnd);
  EXPECT_EQ(t.lineCount, 400);
  EXPECT_EQ(t.Line(400), "&A");
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(ExerciseFirstLine(t, list, 2), 401);
}

// A list that already holds results can be built again: the builder must not clear passages, help
// or time.
TEST(LessonExercises, ResultFieldsAreLeftAlone) {
  LessonText t = LessonOf({"&A", "&Z"});
  ExerciseList list;
  list.Entry(1).passages = 3;
  list.Entry(1).help = 40;
  list.Entry(1).time = 90;
  BuildExerciseList(t, list);
  EXPECT_EQ(list.Entry(1).passages, 3);
  EXPECT_EQ(list.Entry(1).help, 40);
  EXPECT_EQ(list.Entry(1).time, 90);
}

TEST(LessonExercises, FirstLineOfAnyNumber) {
  LessonText t = LessonOf({"*", "&A", "&B", "&Z", "commentaire"});
  ExerciseList list;
  BuildExerciseList(t, list);
  EXPECT_EQ(ExerciseFirstLine(t, list, 0), 1);
  EXPECT_EQ(ExerciseFirstLine(t, list, 1), 2);
  EXPECT_EQ(ExerciseFirstLine(t, list, 2), 3);
  EXPECT_EQ(ExerciseFirstLine(t, list, 3), 4);
  EXPECT_EQ(ExerciseFirstLine(t, list, 4), 6);
}

TEST(LessonExercises, ReadDirectiveTakesTrimmedLinesUpToTheDirective) {
  const LessonText t = LessonOf({"texte", "   &B  titre ", "2", "&Z", "fin"});
  int cursor = 1;
  std::string buffer;
  EXPECT_EQ(ReadDirective(t, cursor, buffer), 'B');
  EXPECT_EQ(buffer, "&B  titre");
  EXPECT_EQ(cursor, 3);
  EXPECT_EQ(ReadDirective(t, cursor, buffer), 'Z');
  EXPECT_EQ(cursor, 5);
  // The last line is never taken: nothing is left, the letter is Z.
  EXPECT_EQ(ReadDirective(t, cursor, buffer), 'Z');
  // When no line is taken the buffer is emptied, so it does not keep the &Z of the call before.
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(cursor, 5);
}

TEST(LessonExercises, ReadDirectiveNeverTakesTheLastLine) {
  const LessonText t = LessonOf({"texte", "encore", "&A"});
  int cursor = 1;
  std::string buffer;
  EXPECT_EQ(ReadDirective(t, cursor, buffer), 'Z');
  EXPECT_EQ(buffer, "encore");
  EXPECT_EQ(cursor, 3);
}

}  // namespace
}  // namespace ombi
