// The editor's exercise menu on the headless platform: exercises added from
// the catalogue, modified, moved and deleted, the list's limits, and the
// lessons written read back by the list builder and played by ombi.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"
#include "student/StudentProgram.h"
#include "tests/support/ExerciseMenu.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::kBlanks;
using support::Lesson;
using support::LessonOf;
using support::ReadBack;
using support::SnapshotOf;
using support::TableRow;
using support::TrimRight;
using support::WriteLessonLines;

// The tests share one shape: a lesson file, a script begun by OpenExercises, then Edit, which
// plays that script; snapshots and files are looked at only afterwards. The file may be written
// before or after the script is built, but must be there before Edit runs.
class EditorExercises : public support::ExerciseMenuTest {};

// One exercise of a catalogue entry added to a lesson without exercises: the
// number typed, the title left blank, the parameter typed, the content typed
// in the text entry.
struct AddCase {
  // Typed at the catalogue's prompt; it also fixes where the entry is drawn, 1 to 18 in the left
  // column and 19 to 31 in the right one.
  int number;
  const char* parameter;           // typed at the parameter prompt; nullptr: the kind has none
  bool content;                    // "loup chien" typed as its content
  std::vector<std::string> lines;  // the exercise's lines after its directive
  // The code the list builder must arrive at. Only its first character stands in the directive:
  // "U1" is written as "&U", and the line "1" below it makes the variant.
  const char* code;
  // The number in the table's last column, or -1 for an exercise without a length. Entry 8 has a
  // line "1" and still expects -1, because that line selects the variant.
  int listParameter;
};

// GoogleTest wants unique suffixes made of letters, digits and underscores; number and code give
// for instance "Entry8_U1".
std::string CaseName(const ::testing::TestParamInfo<AddCase>& info) {
  return "Entry" + std::to_string(info.param.number) + "_" + info.param.code;
}

// Joins the menu fixture's helpers to GetParam(), so that one test body serves the whole table of
// cases below.
class AddFromCatalogue : public EditorExercises, public ::testing::WithParamInterface<AddCase> {};

// Follows one entry through four stages: the prompts shown while it is added, the exact bytes
// saved, the list built from the saved file, and the table drawn on return to the menu.
TEST_P(AddFromCatalogue, WritesItsLinesAndReadsBackWithItsCodeAndParameter) {
  const AddCase& c = GetParam();
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  // "a" opens the catalogue; the number needs Enter to be taken, since entries have one or two
  // digits.
  s.Snap("menu").Type("a").Snap("catalogue").Type(std::to_string(c.number)).Key("Enter");
  // Enter alone leaves the title blank. The file then holds blanks after the directive and the
  // list supplies the built-in title, as checked further down.
  s.Snap("title").Key("Enter");
  // Keys are sent only for prompts that the kind really shows; an extra one would be taken by
  // whatever comes next and put the rest of the script out of step.
  if (c.parameter) s.Snap("parameter").Type(c.parameter).Key("Enter");
  // Escape ends the text entry and keeps what was typed; the closing "*" is not typed, yet the
  // saved lines are expected to have it.
  if (c.content) s.Snap("content").Type("loup chien").Key("Esc");
  s.Snap("after");
  auto p = Edit(std::move(Leave(s)));
  // Fatal, because the snapshots below mean nothing if the session stopped halfway; the report
  // then tells where the script got to.
  ASSERT_TRUE(p->Exited()) << p->Report();

  const CatalogueEntry entry = FindCatalogueEntry(c.number);
  // Fatal as well: the pointer is followed in the next expectations.
  ASSERT_TRUE(entry.variant);
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  EXPECT_TRUE(catalogue.Contains("Exercice n° : "));
  // The left column holds 18 entries and both columns start on row 3. Entry 18 is at column 2, row
  // 20; entry 19 at column 41, row 3; entry 31 at column 41, row 15.
  const bool left = c.number <= 18;
  const int col = left ? 2 : 41, row = 2 + (left ? c.number : c.number - 18);
  // The number takes two columns and a blank follows, hence the 3. The title is measured after Cp,
  // where a character is one byte; in UTF-8 an accented letter would count twice and the width
  // would be too large.
  EXPECT_EQ(
      catalogue.Text(col, row, 3 + static_cast<int>(Cp(entry.variant->catalogueTitle).size())),
      (c.number < 10 ? " " : "") + std::to_string(c.number) + " " +
          std::string(entry.variant->catalogueTitle));
  EXPECT_TRUE(SnapshotOf(*p, "title").Contains("Titre (ou [ENT] ) : "));
  // The "parameter" snapshot exists only if the case typed a parameter, so a kind with a number
  // needs a non-null parameter in its AddCase.
  if (entry.kind->lines == KindLines::Number) {
    EXPECT_TRUE(SnapshotOf(*p, "parameter").Contains(entry.kind->numberPrompt));
  }
  if (c.content) {
    EXPECT_TRUE(
        SnapshotOf(*p, "content")
            .Contains("[F2] pour revoir le texte                       [ECHAP] pour terminer"));
  }

  // Builds the expected directive from the code's first character: for "K3" it is "&K" and the
  // blank title, and the variant is left to the lines "2", "O", "N" that follow.
  std::vector<std::string> exercise{"&" + std::string(1, c.code[0]) + kBlanks};
  exercise.insert(exercise.end(), c.lines.begin(), c.lines.end());
  const std::vector<std::string> lines = Lesson(exercise);
  // Compares the whole file as packed bytes, so a difference in the settings or in a line outside
  // the new exercise fails too.
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonFileBytes(LessonOf(lines), StandardLessonFileSettings()));

  // From here on the saved file is the source: what the list builder makes of it must agree with
  // what was chosen in the catalogue.
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), lines);
  ASSERT_EQ(back.list.count, 1);
  EXPECT_EQ(back.list.Entry(1).code, c.code);
  // Checked a second time against the catalogue's own variant, so that the table of cases and the
  // catalogue cannot drift apart unnoticed.
  EXPECT_EQ(back.list.Entry(1).code, entry.variant->code);
  EXPECT_EQ(back.list.Entry(1).title, BuiltInTitle(c.code));
  EXPECT_EQ(back.list.Entry(1).parameter, c.listParameter);
  // The same line in all the cases, since the lines before the directive come from Lesson alone
  // and do not depend on the exercise.
  EXPECT_EQ(back.list.Entry(1).firstLine, 3);

  // The exercise table shows it when the menu comes back.
  const Snapshot& after = SnapshotOf(*p, "after");
  // The table's first exercise is on row 4, so exercise n is on row 3 + n. The built-in title is
  // in code page 850 and has to be converted for the comparison with the screen.
  EXPECT_EQ(after.Text(3, 4, 30), TableRow(1, Cp850ToUtf8(BuiltInTitle(c.code)), c.listParameter));
}

// What "loup chien" becomes in the file: the line typed, and the "*" that closes an exercise's
// content.
const std::vector<std::string> kPair{"loup chien", "*"};

// Entries 11 to 14 come in pairs that share a letter and differ in the "O" or "N" after the
// number. For K the two flags do not follow the order of the codes: "O","O" is K1, "N","O" is K2,
// "O","N" is K3 and "N","N" is K4. Entry 30 differs from the other content kinds by the "#2" line
// put before its text.
INSTANTIATE_TEST_SUITE_P(
    EditorExercises, AddFromCatalogue,
    ::testing::Values(
        AddCase{1, nullptr, false, {}, "A", -1}, AddCase{2, nullptr, false, {}, "Y", -1},
        AddCase{3, nullptr, true, kPair, "B", -1}, AddCase{4, nullptr, true, kPair, "C", -1},
        AddCase{5, nullptr, false, {}, "D", -1}, AddCase{6, "3", false, {"3"}, "L", 3},
        AddCase{7, nullptr, false, {}, "F", -1}, AddCase{8, nullptr, false, {"1"}, "U1", -1},
        AddCase{9, nullptr, false, {"2"}, "U2", -1}, AddCase{10, nullptr, false, {"3"}, "U3", -1},
        AddCase{11, "4", false, {"4", "O"}, "E1", 4}, AddCase{12, "4", false, {"4", "N"}, "E2", 4},
        AddCase{13, "3", false, {"3", "O"}, "I1", 3}, AddCase{14, "3", false, {"3", "N"}, "I2", 3},
        AddCase{15, "5", false, {"5"}, "J", 5}, AddCase{16, "5", false, {"5"}, "N", 5},
        AddCase{17, "2", false, {"2", "O", "O"}, "K1", 2},
        AddCase{18, "2", false, {"2", "O", "N"}, "K3", 2},
        AddCase{19, "2", false, {"2", "N", "O"}, "K2", 2},
        AddCase{20, "2", false, {"2", "N", "N"}, "K4", 2}, AddCase{21, "4", false, {"4"}, "M", 4},
        AddCase{22, "4", false, {"4"}, "O", 4}, AddCase{23, "12", false, {"12"}, "G", 12},
        AddCase{24, nullptr, false, {}, "H", -1}, AddCase{25, nullptr, true, kPair, "P", -1},
        AddCase{26, nullptr, true, kPair, "Q", -1}, AddCase{27, nullptr, true, kPair, "S", -1},
        AddCase{28, nullptr, true, kPair, "R", -1}, AddCase{29, nullptr, true, kPair, "X", -1},
        AddCase{30, nullptr, true, {"#2", "loup chien", "*"}, "X2", -1},
        AddCase{31, "3", false, {"3"}, "T", 3}),
    CaseName);

// The first addition has to insert two things before "&Z", the missing "*" and then "&A". The
// second finds the "*" in place and adds only "&Y", after "&A".
TEST_F(EditorExercises, ATextWithoutItsStarLineGetsItBeforeTheFirstExerciseAdded) {
  WriteLessonLines("FABLE.OMD", {"Il pleut.", "Il vente.", "&Z"});  // packed without "*"
  Script s = OpenExercises();
  // The first Enter takes the number, the second leaves the title blank; these kinds ask nothing
  // more.
  s.Type("a").Type("1").Key("Enter").Key("Enter");
  s.Type("a").Type("2").Key("Enter").Key("Enter");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), (std::vector<std::string>{"Il pleut.", "Il vente.", "*",
                                                        "&A" + kBlanks, "&Y" + kBlanks, "&Z"}));
  // "&Z" ends the lesson and is not counted as an exercise.
  EXPECT_EQ(back.list.count, 2);
}

// Changes E from 4 to 6 and leaves the J behind it alone, which shows that only the lines of the
// chosen exercise are rewritten.
TEST_F(EditorExercises, ModifyingALengthKindAsksItsNumberWithTheOldOne) {
  WriteLessonLines("FABLE.OMD", Lesson({"&E", "4", "O", "&J", "3"}));
  Script s = OpenExercises();
  // The three Enters take the first exercise, keep its catalogue entry and keep its title, in that
  // order.
  s.Type("m").Snap("select").Key("Enter").Snap("catalogue").Key("Enter").Key("Enter");
  // Typing replaces the number proposed: with 4 shown, "6" must give 6 and not 46.
  s.Snap("length").Type("6").Key("Enter").Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(
      SnapshotOf(*p, "select")
          .Contains("Sélectionner l'exercice à modifier puis [ENTREE]              [ECHAP]"));
  // The exercise's own entry is the one shown chosen.
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  // Entry 11 belongs on row 2 + 11 = 13 of the left column.
  EXPECT_EQ(catalogue.Text(2, 13, 31), "11 LACUNAIRE 1 réponse chiffrée");
  // The row below holds entry 12, which is not chosen; the test asks only that the two are drawn
  // differently, whatever the colours.
  EXPECT_NE(catalogue.Attr(2, 13), catalogue.Attr(2, 14));
  EXPECT_EQ(catalogue.Text(7, 24, 6), "Exerci");
  const Snapshot& length = SnapshotOf(*p, "length");
  // The number is set right in two columns, so 4 appears with an extra blank before it while 12
  // fills the field.
  EXPECT_TRUE(length.Contains("Mots de (nombre de lettres) et plus :  4"));
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "LACUNAIRE 1", 6));
  // The rewritten directive gets its blank title field. "&J" keeps its short form, since its line
  // is copied as it was.
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "6", "O", "&J", "3"}));
  EXPECT_EQ(Load("FABLE").list.Entry(1).parameter, 6);
}

TEST_F(EditorExercises, ALengthOfTwelveAndALowerCaseFlagAreWhatTheListRead) {
  // " 12 " and "n": the list shows CONSONNES of 12, the dialog proposes its
  // entry and 12, and what it writes back is the same exercise.
  WriteLessonLines("FABLE.OMD", Lesson({"&I", " 12 ", "n"}));
  // The "list" snapshot is taken before any command, to show how the file's loose spelling is read
  // without the dialog's help.
  Script s = OpenExercises();
  s.Snap("list").Type("m").Key("Enter").Key("Enter").Key("Enter");
  // Enter alone accepts the 12 proposed, so the number written comes from the value read and not
  // from the keys.
  s.Snap("length").Key("Enter").Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "list").Text(3, 4, 30), TableRow(1, "CONSONNES", 12));
  EXPECT_TRUE(SnapshotOf(*p, "length").Contains("Mots de (nombre de lettres) et plus : 12"));
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "CONSONNES", 12));
  // The same exercise in its regular spelling: the blanks around 12 are gone and the flag is a
  // capital.
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&I" + kBlanks, "12", "N"}));
}

// A length of 0 goes with word lists stored after the flag. With 5 those four lines, "chat", "*",
// "chien", "*", must go, and the removal must stop before "&A".
TEST_F(EditorExercises, ALengthSetFromZeroToFiveDropsThePresetLists) {
  WriteLessonLines("FABLE.OMD", Lesson({"&E", "0", "N", "chat", "*", "chien", "*", "&A"}));
  Script s = OpenExercises();
  // Three Enters pass the selection, the entry and the title; the 5 then answers the length
  // prompt.
  s.Type("m").Key("Enter").Key("Enter").Key("Enter").Type("5").Key("Enter");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "5", "N", "&A"}));
}

// The lists already in the file are opened for editing instead of being asked for anew, and what
// is added in the entry joins them.
TEST_F(EditorExercises, ALengthKeptAtZeroKeepsThePresetListsAsTheStartingContent) {
  WriteLessonLines("FABLE.OMD", Lesson({"&K", "0", "N", "O", "chat", "*", "chien", "*", "&A"}));
  Script s = OpenExercises();
  // The fourth Enter accepts the length 0, and this is what leads on to the content.
  s.Type("m").Key("Enter").Key("Enter").Key("Enter").Key("Enter");
  // A "*" on a line of its own separates two lists, so "souris" becomes a third list behind "chat"
  // and "chien".
  s.Snap("content").Key("Ctrl-End").Key("Enter").Type("*").Key("Enter").Type("souris").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& content = SnapshotOf(*p, "content");
  // On the screen ¶ ends a line and ♦ marks the end of the text.
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "chat¶");
  // The lists take rows 3 to 5, with the separating "*" on row 4. The ♦ right after "chien" shows
  // that the closing "*" is kept out of the entry; saving puts it back.
  EXPECT_EQ(TrimRight(content.Text(2, 5, 78)), "chien♦");
  // The question about a preset list is not asked again when the exercise already has one.
  EXPECT_FALSE(content.Contains("(O/N)"));
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), Lesson({"&K" + kBlanks, "0", "N", "O", "chat", "*", "chien", "*",
                                      "souris", "*", "&A"}));
  // Flags "N" and "O" make K2, as for entry 19 of the catalogue.
  EXPECT_EQ(back.list.Entry(1).code, "K2");
  // "&A" comes second: the preset lines, "*" included, are still read as part of the first
  // exercise.
  EXPECT_EQ(back.list.Entry(2).code, "A");
}

TEST_F(EditorExercises, ANewLengthOfZeroAsksForAPresetListFirst) {
  Script s = OpenExercises();
  // Entry 15 with a blank title; the length 0 brings up the question instead of returning to the
  // menu.
  s.Type("a").Type("15").Key("Enter").Key("Enter").Type("0").Key("Enter").Snap("ask");
  // "x" is no answer and must leave the question open. Had it been taken, the "n" would have
  // landed in the text and the first line would read "nchat".
  s.Type("x").Type("n").Snap("content").Type("chat").Key("Enter").Type("*").Key("Enter");
  s.Type("chien").Key("Esc");
  WriteLessonLines("FABLE.OMD", Lesson({}));
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "ask").Contains("Liste préprogrammée (O/N) ? "));
  EXPECT_TRUE(SnapshotOf(*p, "content").Contains("[F2] pour revoir le texte"));
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), Lesson({"&J" + kBlanks, "0", "chat", "*", "chien", "*"}));
  EXPECT_EQ(back.list.Entry(1).code, "J");
  // 0 is a length of its own and must not be confused with the -1 of exercises without one.
  EXPECT_EQ(back.list.Entry(1).parameter, 0);
}

// Entries 3 and 4 both take a typed content, and even between these two the change is refused.
TEST_F(EditorExercises, AContentExerciseCannotChangeItsKind) {
  WriteLessonLines("FABLE.OMD", Lesson({"&B", "chat chien", "*"}));
  // With the time set back, a save would show as a newer time even if it wrote the same bytes.
  Age("FABLE.OMD");
  const std::string before = ReadBytes("FABLE.OMD");
  Script s = OpenExercises();
  // The exercise's own entry 3 is proposed; 4 is typed over it.
  s.Type("m").Key("Enter").Snap("catalogue").Type("4").Key("Enter").Snap("refused");
  // Enter puts the message away, and the menu must then be back with its table as before.
  s.Key("Enter").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  EXPECT_EQ(catalogue.Text(2, 5, 26), " 3 MOTS CHANGES / original");
  EXPECT_TRUE(SnapshotOf(*p, "refused")
                  .Contains("Impossible de changer le type ; supprimer au besoin cet exercice"));
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(3, 4, 30), TableRow(1, "REPERAGE", -1));
  // Nothing changed, so nothing was written.
  EXPECT_EQ(ReadBytes("FABLE.OMD"), before);
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorExercises, ModifyingAContentExerciseStartsFromItsContent) {
  WriteLessonLines("FABLE.OMD", Lesson({"&B", "chat chien", "*", "&A"}));
  Script s = OpenExercises();
  // Two Enters pass the selection and the entry; the title typed here replaces the blank one.
  s.Type("m").Key("Enter").Key("Enter").Snap("title").Type("Les mots").Key("Enter");
  // Ctrl-End goes behind the existing content, so the new line is added to it.
  s.Snap("content").Key("Ctrl-End").Key("Enter").Type("chien loup").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // The "*" that closes the content in the file is not offered for editing; it comes back once,
  // after the last line typed.
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "content").Text(2, 3, 78)), "chat chien♦");
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text),
            Lesson({"&BLes mots            ", "chat chien", "chien loup", "*", "&A"}));
  EXPECT_EQ(back.list.Entry(1).code, "B");
  // The list keeps the title padded to its field of 20: "Les mots" has 8 characters and 12 blanks
  // follow.
  EXPECT_EQ(back.list.Entry(1).title, "Les mots            ");
}

TEST_F(EditorExercises, CancellingTheDialogChangesNothing) {
  WriteLessonLines("FABLE.OMD", Lesson({"&J", "3"}));
  Age("FABLE.OMD");
  // The bytes and the time are both kept, as a rewrite with equal content would escape the first
  // comparison.
  const std::string before = ReadBytes("FABLE.OMD");
  Script s = OpenExercises();
  s.Type("a").Key("Esc");                                         // the catalogue number
  s.Type("a").Type("0").Key("Enter");                             // no entry 0
  s.Type("a").Type("31").Key("Enter");                            // nor 31
  s.Type("m").Key("Enter").Key("Enter").Key("Enter").Key("Esc");  // the length
  s.Type("m").Key("Esc");                                         // the selection
  s.Type("d").Key("Enter").Key("Enter");                          // moved onto itself
  s.Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(3, 4, 30), TableRow(1, "PREMIERE LETTRE", 3));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), before);
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

// Three exercises of different sizes, to see their lines move whole.
const std::vector<std::string> kThree{"&A", "&J", "3", "&B", "chat chien", "*"};

// The exercises take one, two and three lines. Moving the longest one to the front shows its
// content and closing "*" travelling with the directive.
TEST_F(EditorExercises, MovingTheLastExerciseToTheFront) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
  // The command has two selections, first the exercise and then the place; End and Home reach the
  // last and the first row in one key.
  s.Type("d").Snap("which").Key("End").Snap("last").Key("Enter").Snap("where");
  s.Key("Home").Key("Enter").Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(
      SnapshotOf(*p, "which")
          .Contains("Sélectionner l'exercice à déplacer puis [ENTREE]              [ECHAP]"));
  const Snapshot& last = SnapshotOf(*p, "last");
  EXPECT_EQ(last.Text(6, 6, 1), ":");
  EXPECT_NE(last.Attr(6, 6), last.Attr(6, 4));  // the chosen exercise's ":" is marked
  EXPECT_TRUE(
      SnapshotOf(*p, "where")
          .Contains("Sélectionner le point d'insertion puis [ENTREE]               [ECHAP]"));
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(after.Text(3, 4, 30), TableRow(1, "REPERAGE", -1));
  EXPECT_EQ(after.Text(3, 5, 30), TableRow(2, "LECTURE", -1));
  EXPECT_EQ(after.Text(3, 6, 30), TableRow(3, "PREMIERE LETTRE", 3));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&B", "chat chien", "*", "&A", "&J", "3"}));
}

// The insertion point is counted in the list before the move. From A, J, B, the point before the
// third exercise puts A in front of B and gives J, A, B, not J, B, A.
TEST_F(EditorExercises, MovingTheFirstBeforeTheThirdPutsItBetweenTheOthers) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
  // The second selection starts on the exercise just chosen, so two Downs lead from the first to
  // the third.
  s.Type("d").Key("Enter").Key("Down").Key("Down").Key("Enter");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&J", "3", "&A", "&B", "chat chien", "*"}));
}

TEST_F(EditorExercises, DeletingAnExerciseRemovesItsLines) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
  // Down chooses J; both its directive and its "3" must go.
  s.Type("s").Snap("which").Key("Down").Key("Enter").Snap("after");
  // The selection wraps: Up from the first is the last.
  s.Type("s").Key("Home").Key("Up").Key("Enter").Snap("second");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(
      SnapshotOf(*p, "which")
          .Contains("Sélectionner l'exercice à suprimer puis [ENTREE]              [ECHAP]"));
  const Snapshot& after = SnapshotOf(*p, "after");
  // REPERAGE moves up from row 6 to row 5 and takes number 2.
  EXPECT_EQ(after.Text(3, 5, 30), TableRow(2, "REPERAGE", -1));
  // The row left free must be wiped, or the old third exercise would still be seen there.
  EXPECT_EQ(TrimRight(after.Text(2, 6, 78)), "");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "second").Text(2, 5, 78)), "");
  // Of the six exercise lines only "&A" remains, so the three lines of B went together.
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&A"}));
}

TEST_F(EditorExercises, CommandsOnAnEmptyListOnlyRing) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Age("FABLE.OMD");
  Script s = OpenExercises();
  // Five keys, five bells: modify, move, delete, try out and the arrow all need an exercise to
  // work on.
  s.Type("m").Type("d").Type("s").Type("v").Key("Down").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->Bells(), 5);
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

// Refused with a bell and without opening the catalogue, so the table must look the same before
// and after the key.
TEST_F(EditorExercises, EighteenExercisesAreTheLimit) {
  WriteLessonLines("FABLE.OMD", Lesson(std::vector<std::string>(18, "&A")));
  Age("FABLE.OMD");
  Script s = OpenExercises();
  s.Snap("full").Type("a").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->Bells(), 1);
  const Snapshot& full = SnapshotOf(*p, "full");
  // Row 3 + 18 = 21 is the last one that the table uses.
  EXPECT_EQ(full.Text(3, 21, 30), TableRow(18, "LECTURE", -1));
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_FALSE(menu.Contains("Exercice n°"));
  EXPECT_EQ(menu.Text(3, 21, 30), TableRow(18, "LECTURE", -1));
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorExercises, SeventeenExercisesTakeAnEighteenthThatTheListShowsAtOnce) {
  WriteLessonLines("FABLE.OMD", Lesson(std::vector<std::string>(17, "&A")));
  Script s = OpenExercises();
  // The first "a" goes through with entry 2; the second meets the full list.
  s.Type("a").Type("2").Key("Enter").Key("Enter").Snap("eighteen").Type("a").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "eighteen").Text(3, 21, 30), TableRow(18, "LISTE DES MOTS", -1));
  EXPECT_EQ(p->Bells(), 1);  // the nineteenth is refused
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(back.list.count, 18);
  // The new exercise is last in the file too, not only on the screen.
  EXPECT_EQ(back.list.Entry(18).code, "Y");
}

TEST_F(EditorExercises, ALessonNearItsLastLinesTakesNoNewExercise) {
  // 375 lines leave the 25 a new exercise may need; 376 do not.
  for (const int count : {375, 376}) {
    SCOPED_TRACE(count);
    // The second argument gives the lesson's own text, which keeps the line count under the test's
    // control.
    std::vector<std::string> lines = Lesson({}, {"Le chat.", "*"});
    // The padding goes behind the lesson's lines, so the two rounds differ in length and not in
    // their exercises.
    lines.resize(count, "commentaire");
    WriteLessonLines("FABLE.OMD", lines);
    Script s = OpenExercises();
    // One script fits both rounds: Escape cancels the catalogue at 375 lines and puts the message
    // away at 376.
    s.Type("a").Snap("add").Key("Esc").Snap("menu");
    auto p = Edit(std::move(Leave(s)));
    ASSERT_TRUE(p->Exited()) << p->Report();
    const Snapshot& add = SnapshotOf(*p, "add");
    // Compared with the count, both expectations also check the opposite: the round that shows one
    // text must not show the other.
    EXPECT_EQ(add.Contains("Exercice n° : "), count == 375);
    EXPECT_EQ(add.Contains("Mémoire insuffisante : opération abandonnée"), count == 376);
    EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  }
}

TEST_F(EditorExercises, AClickOnTheCatalogueChoosesItsEntry) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  // A click both chooses and confirms: row 15 is entry 15 - 2 = 13, and the title prompt follows
  // without Enter.
  s.Type("a").Click(5, 15).Snap("chosen").Key("Enter").Type("2").Key("Enter");
  // The right column's rows without an entry take no click; below the
  // catalogue a click cancels.
  s.Type("a").Click(50, 18).Snap("ignored").Click(45, 3).Key("Enter").Type("3").Key("Enter");
  s.Type("a").Click(10, 22).Snap("cancelled");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& chosen = SnapshotOf(*p, "chosen");
  EXPECT_TRUE(chosen.Contains("Titre (ou [ENT] ) : "));
  EXPECT_NE(chosen.Attr(2, 15), chosen.Attr(2, 14));  // entry 13 drawn chosen
  EXPECT_TRUE(SnapshotOf(*p, "ignored").Contains("Exercice n° : "));
  EXPECT_TRUE(SnapshotOf(*p, "cancelled").Contains("Ajouter"));
  const ReadBack back = Load("FABLE");
  // Only the two chosen entries are in the file; neither the ignored click nor the cancelled one
  // left a line.
  EXPECT_EQ(Lines(back.text), Lesson({"&I" + kBlanks, "2", "O", "&K" + kBlanks, "3", "N", "O"}));
  EXPECT_EQ(back.list.count, 2);
  EXPECT_EQ(back.list.Entry(2).code, "K2");
}

TEST_F(EditorExercises, ATitleTypedReplacesTheBuiltInOne) {
  // One exercise with its own title and one without, to compare what the dialog offers for each.
  WriteLessonLines("FABLE.OMD", Lesson({"&ALire", "&A"}));
  Script s = OpenExercises();
  s.Type("a").Type("1").Key("Enter").Type("Relire le texte").Key("Enter");
  // The own title is offered when the exercise is modified; the built-in one
  // is not, so that another kind gets its own.
  s.Type("m").Key("Home").Key("Enter").Key("Enter").Snap("own").Key("Enter");
  // The kind changes from entry 1 to entry 2. Had "LECTURE" been offered and accepted, it would
  // have been stored as a title of its own.
  s.Type("m").Key("Down").Key("Enter").Type("2").Key("Enter").Snap("built-in").Key("Enter");
  s.Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // The title is offered at its full padded width of 20, as it stands in the list.
  EXPECT_TRUE(SnapshotOf(*p, "own").Contains("Titre (ou [ENT] ) : Lire                "));
  EXPECT_TRUE(SnapshotOf(*p, "built-in").Contains("Titre (ou [ENT] ) :                      "));
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(after.Text(3, 4, 30), TableRow(1, "Lire", -1));
  EXPECT_EQ(after.Text(3, 5, 30), TableRow(2, "LISTE DES MOTS", -1));
  EXPECT_EQ(after.Text(3, 6, 30), TableRow(3, "Relire le texte", -1));
  // The own titles are padded to the field. The second exercise keeps blanks, so the list can show
  // the title of its new kind.
  EXPECT_EQ(Lines(Load("FABLE").text),
            Lesson({"&ALire                ", "&Y" + kBlanks, "&ARelire le texte     "}));
}

TEST_F(EditorExercises, TheTitleOfAFreeExerciseGoesToEachOfItsParts) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  s.Type("a").Type("29").Key("Enter").Type("Jeux").Key("Enter");
  // "&X" typed alone on a line splits the content into two parts; the teacher types no title
  // there.
  s.Type("Devinette").Key("Enter").Type("&X").Key("Enter").Type("Charade").Key("Esc");
  s.Snap("after");
  // Modified, the entry of two parts is taken as the free exercise again.
  s.Type("m").Key("Enter").Snap("catalogue").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "Jeux", -1));
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  // Entry 29 is the 11th of the right column, hence row 2 + 11 = 13.
  EXPECT_EQ(catalogue.Text(41, 13, 9), "29 DIVERS");
  EXPECT_NE(catalogue.Attr(41, 13), catalogue.Attr(41, 14));
  const ReadBack back = Load("FABLE");
  const std::string title = "Jeux                ";
  // The "&X" typed by hand receives the same title as the first directive, and a single "*" closes
  // both parts.
  EXPECT_EQ(Lines(back.text), Lesson({"&X" + title, "Devinette", "&X" + title, "Charade", "*"}));
  // Consecutive parts count as one exercise: two directives in the file, one row in the table.
  ASSERT_EQ(back.list.count, 1);
  EXPECT_EQ(back.list.Entry(1).code, "X");
  EXPECT_EQ(back.list.Entry(1).title, title);
}

TEST_F(EditorExercises, TheStudentProgramRunsTheExercisesAddedAndSaved) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  s.Type("a").Type("1").Key("Enter").Key("Enter");
  // Entry 15 keeps first letters; with a length of 4 only "chat" and "chien" in the lesson's text
  // are long enough to become holes.
  s.Type("a").Type("15").Key("Enter").Type("Les mots").Key("Enter").Type("4").Key("Enter");
  auto editor = Edit(std::move(Leave(s)));
  ASSERT_TRUE(editor->Exited()) << editor->Report();

  Script student;
  student.Key("Enter").Type("lou").Key("Enter").Key("Enter").Snap("list");
  // "Continuer", then the next exercise's title before it starts.
  student.Type("c").Wait(300).Key("Esc").Snap("read").Key("Enter").Type("c").Key("Enter");
  // Only the missing letters are typed, since the "c" of both words is already on the screen.
  student.Snap("holes").Type("hat").Key("Enter").Type("hien").Key("Enter").Snap("solved");
  student.Key("Enter").Type("f").Type("CM1").Key("Enter").Key("Enter");
  ScriptedPlatform ombi{std::move(student)};
  // Runs in the same directory as the editor before it, so it plays the file just saved.
  ombi.Run(RunStudentProgram);
  ASSERT_TRUE(ombi.Exited()) << ombi.Report() << ombi.Current().Screen();
  const Snapshot& list = SnapshotOf(ombi, "list");
  EXPECT_EQ(list.Text(3, 4, 14), " 1 : LECTURE  ");
  EXPECT_EQ(list.Text(3, 5, 14), " 2 : Les mots ");
  EXPECT_TRUE(SnapshotOf(ombi, "read").Contains("Le chat et le chien."));
  // "chat" shows three holes and "chien" four; "Le", "et" and "le" are shorter than 4 and stay
  // whole.
  EXPECT_EQ(TrimRight(SnapshotOf(ombi, "holes").Text(2, 3, 78)), "Le c___ et le c____.");
  EXPECT_EQ(TrimRight(SnapshotOf(ombi, "solved").Text(2, 3, 78)), "Le chat et le chien.");

  StudentRecord r;
  // The record is named after the student, "lou". It has to decode before its slots can be read.
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("LOU.ELV"), r));
  EXPECT_EQ(r.Lesson(1).Slot(1).code, "A");
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 1);
  EXPECT_EQ(r.Lesson(1).Slot(2).code, "J");
  EXPECT_EQ(r.Lesson(1).Slot(2).passages, 1);
  // The test asks only that working the holes earned something, and leaves the exact score open.
  EXPECT_GT(r.Lesson(1).Slot(2).score, 0);
}

}  // namespace
}  // namespace ombi
