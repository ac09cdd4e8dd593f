// The editor's exercise menu on the headless platform: exercises added from
// the catalogue, modified, moved, deleted and tried out, word lists
// imported, and the lessons written read back by the list builder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/ExerciseCatalogue.h"
#include "shared/lesson/LessonLoad.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"
#include "student/StudentProgram.h"
#include "student/StudentRecords.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::LessonOf;
using support::SnapshotOf;
using support::TrimRight;
using support::WriteLessonLines;

const std::string kBlanks(20, ' ');
const std::vector<std::string> kFable{"Le chat et le chien.", "*"};

// The lesson lines of the main text, the exercise lines and the end.
std::vector<std::string> Lesson(const std::vector<std::string>& exercises,
                                const std::vector<std::string>& main = kFable) {
  std::vector<std::string> lines = main;
  lines.insert(lines.end(), exercises.begin(), exercises.end());
  lines.push_back("&Z");
  return lines;
}

// A row of the exercise table from its column 3: number, title, parameter.
std::string TableRow(int n, std::string title, int parameter) {
  title.resize(20, ' ');
  std::string p = parameter < 0 ? "-" : std::to_string(parameter);
  if (p.size() < 2) p.insert(0, 1, ' ');
  return (n < 10 ? " " : "") + std::to_string(n) + " : " + title + "   " + p;
}

// A lesson as the programs read it back.
struct ReadBack {
  LessonText text;
  ExerciseList list;
};

class EditorExercises : public support::TempDirTest {
 protected:
  static std::unique_ptr<ScriptedPlatform> Edit(Script script, bool mouse = true) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(mouse);
    p->Run(RunEditorProgram);
    return p;
  }

  // The title passed, the first lesson opened, its exercise menu entered.
  static Script OpenExercises() {
    Script s;
    s.Key("Enter").Key("Enter").Type("e");
    return s;
  }

  // Out of the exercise menu, the lesson left (and saved) and the program.
  static Script& Leave(Script& s) {
    s.Key("Esc").Snap("lesson menu").Type("f").Type("f");
    return s;
  }

  // The lesson file of the name loaded as the student program loads it.
  static ReadBack Load(const std::string& name) {
    ReadBack r;
    ScriptedPlatform p{Script()};
    support::RunScene(p, {}, [&](Context& ctx) {
      EXPECT_EQ(LoadLesson(ctx, name), FileOutcome::Read);
      r.text = ctx.lesson.lesson;
      r.list = ctx.lesson.exercises;
    });
    return r;
  }

  // The file's modification time pushed into the past, to see whether it is
  // written again.
  void Age(const std::string& file) {
    aged_ = fs::last_write_time(file) - std::chrono::hours(48);
    fs::last_write_time(file, aged_);
  }
  fs::file_time_type Aged() const { return aged_; }

  static std::vector<std::string> Lines(const LessonText& t) {
    return std::vector<std::string>(t.lines.begin(), t.lines.begin() + t.lineCount);
  }

 private:
  fs::file_time_type aged_;
};

// One exercise of a catalogue entry added to a lesson without exercises: the
// number typed, the title left blank, the parameter typed, the content typed
// in the text entry.
struct AddCase {
  int number;
  const char* parameter;           // typed at the parameter prompt; nullptr: the kind has none
  bool content;                    // "loup chien" typed as its content
  std::vector<std::string> lines;  // the exercise's lines after its directive
  const char* code;
  int listParameter;
};

std::string CaseName(const ::testing::TestParamInfo<AddCase>& info) {
  return "Entry" + std::to_string(info.param.number) + "_" + info.param.code;
}

class AddFromCatalogue : public EditorExercises, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddFromCatalogue, WritesItsLinesAndReadsBackWithItsCodeAndParameter) {
  const AddCase& c = GetParam();
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  s.Snap("menu").Type("a").Snap("catalogue").Type(std::to_string(c.number)).Key("Enter");
  s.Snap("title").Key("Enter");
  if (c.parameter) s.Snap("parameter").Type(c.parameter).Key("Enter");
  if (c.content) s.Snap("content").Type("loup chien").Key("Esc");
  s.Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();

  const CatalogueEntry entry = FindCatalogueEntry(c.number);
  ASSERT_TRUE(entry.variant);
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  EXPECT_TRUE(catalogue.Contains("Exercice n° : "));
  const bool left = c.number <= 18;
  const int col = left ? 2 : 41, row = 2 + (left ? c.number : c.number - 18);
  EXPECT_EQ(
      catalogue.Text(col, row, 3 + static_cast<int>(Cp(entry.variant->catalogueTitle).size())),
      (c.number < 10 ? " " : "") + std::to_string(c.number) + " " +
          std::string(entry.variant->catalogueTitle));
  EXPECT_TRUE(SnapshotOf(*p, "title").Contains("Titre (ou [ENT] ) : "));
  if (c.content) {
    EXPECT_TRUE(
        SnapshotOf(*p, "content")
            .Contains("[F2] pour revoir le texte                       [ECHAP] pour terminer"));
  }

  std::vector<std::string> exercise{"&" + std::string(1, c.code[0]) + kBlanks};
  exercise.insert(exercise.end(), c.lines.begin(), c.lines.end());
  const std::vector<std::string> lines = Lesson(exercise);
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonFileBytes(LessonOf(lines), StandardLessonFileSettings()));

  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), lines);
  ASSERT_EQ(back.list.count, 1);
  EXPECT_EQ(back.list.Entry(1).code, c.code);
  EXPECT_EQ(back.list.Entry(1).code, entry.variant->code);
  EXPECT_EQ(back.list.Entry(1).title, BuiltInTitle(c.code));
  EXPECT_EQ(back.list.Entry(1).parameter, c.listParameter);
  EXPECT_EQ(back.list.Entry(1).firstLine, 3);

  // The exercise table shows it when the menu comes back.
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(after.Text(3, 4, 30), TableRow(1, Cp850ToUtf8(BuiltInTitle(c.code)), c.listParameter));
}

const std::vector<std::string> kPair{"loup chien", "*"};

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
        AddCase{30, nullptr, true, {"#2", "loup chien", "*"}, "X2", -1}),
    CaseName);

TEST_F(EditorExercises, ModifyingALengthKindAsksItsNumberWithTheOldOne) {
  WriteLessonLines("FABLE.OMD", Lesson({"&E", "4", "O", "&J", "3"}));
  Script s = OpenExercises();
  s.Type("m").Snap("select").Key("Enter").Snap("catalogue").Key("Enter").Key("Enter");
  s.Snap("length").Type("6").Key("Enter").Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(
      SnapshotOf(*p, "select")
          .Contains("Sélectionner l'exercice à modifier puis [ENTREE]              [ECHAP]"));
  // The exercise's own entry is the one shown chosen.
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  EXPECT_EQ(catalogue.Text(2, 13, 31), "11 LACUNAIRE 1 réponse chiffrée");
  EXPECT_NE(catalogue.Attr(2, 13), catalogue.Attr(2, 14));
  EXPECT_EQ(catalogue.Text(7, 24, 6), "Exerci");
  const Snapshot& length = SnapshotOf(*p, "length");
  EXPECT_TRUE(length.Contains("Mots de (nombre de lettres) et plus :  4"));
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "LACUNAIRE 1", 6));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "6", "O", "&J", "3"}));
  EXPECT_EQ(Load("FABLE").list.Entry(1).parameter, 6);
}

TEST_F(EditorExercises, ALengthSetFromZeroToFiveDropsThePresetLists) {
  WriteLessonLines("FABLE.OMD", Lesson({"&E", "0", "N", "chat", "*", "chien", "*", "&A"}));
  Script s = OpenExercises();
  s.Type("m").Key("Enter").Key("Enter").Key("Enter").Type("5").Key("Enter");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "5", "N", "&A"}));
}

TEST_F(EditorExercises, ALengthKeptAtZeroKeepsThePresetListsAsTheStartingContent) {
  WriteLessonLines("FABLE.OMD", Lesson({"&K", "0", "N", "O", "chat", "*", "chien", "*", "&A"}));
  Script s = OpenExercises();
  s.Type("m").Key("Enter").Key("Enter").Key("Enter").Key("Enter");
  s.Snap("content").Key("Ctrl-End").Key("Enter").Type("*").Key("Enter").Type("souris").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& content = SnapshotOf(*p, "content");
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "chat¶");
  EXPECT_EQ(TrimRight(content.Text(2, 5, 78)), "chien♦");
  EXPECT_FALSE(content.Contains("(O/N)"));
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), Lesson({"&K" + kBlanks, "0", "N", "O", "chat", "*", "chien", "*",
                                      "souris", "*", "&A"}));
  EXPECT_EQ(back.list.Entry(1).code, "K2");
  EXPECT_EQ(back.list.Entry(2).code, "A");
}

TEST_F(EditorExercises, ANewLengthOfZeroAsksForAPresetListFirst) {
  Script s = OpenExercises();
  s.Type("a").Type("15").Key("Enter").Key("Enter").Type("0").Key("Enter").Snap("ask");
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
  EXPECT_EQ(back.list.Entry(1).parameter, 0);
}

TEST_F(EditorExercises, AContentExerciseCannotChangeItsKind) {
  WriteLessonLines("FABLE.OMD", Lesson({"&B", "chat chien", "*"}));
  Age("FABLE.OMD");
  const std::string before = ReadBytes("FABLE.OMD");
  Script s = OpenExercises();
  s.Type("m").Key("Enter").Snap("catalogue").Type("4").Key("Enter").Snap("refused");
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
  s.Type("m").Key("Enter").Key("Enter").Snap("title").Type("Les mots").Key("Enter");
  s.Snap("content").Key("Ctrl-End").Key("Enter").Type("chien loup").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "content").Text(2, 3, 78)), "chat chien♦");
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text),
            Lesson({"&BLes mots            ", "chat chien", "chien loup", "*", "&A"}));
  EXPECT_EQ(back.list.Entry(1).code, "B");
  EXPECT_EQ(back.list.Entry(1).title, "Les mots            ");
}

TEST_F(EditorExercises, CancellingTheDialogChangesNothing) {
  WriteLessonLines("FABLE.OMD", Lesson({"&J", "3"}));
  Age("FABLE.OMD");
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

TEST_F(EditorExercises, MovingTheLastExerciseToTheFront) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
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

TEST_F(EditorExercises, MovingTheFirstBeforeTheThirdPutsItBetweenTheOthers) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
  s.Type("d").Key("Enter").Key("Down").Key("Down").Key("Enter");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&J", "3", "&A", "&B", "chat chien", "*"}));
}

TEST_F(EditorExercises, DeletingAnExerciseRemovesItsLines) {
  WriteLessonLines("FABLE.OMD", Lesson(kThree));
  Script s = OpenExercises();
  s.Type("s").Snap("which").Key("Down").Key("Enter").Snap("after");
  // The selection wraps: Up from the first is the last.
  s.Type("s").Key("Home").Key("Up").Key("Enter").Snap("second");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(
      SnapshotOf(*p, "which")
          .Contains("Sélectionner l'exercice à suprimer puis [ENTREE]              [ECHAP]"));
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(after.Text(3, 5, 30), TableRow(2, "REPERAGE", -1));
  EXPECT_EQ(TrimRight(after.Text(2, 6, 78)), "");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "second").Text(2, 5, 78)), "");
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&A"}));
}

TEST_F(EditorExercises, CommandsOnAnEmptyListOnlyRing) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Age("FABLE.OMD");
  Script s = OpenExercises();
  s.Type("m").Type("d").Type("s").Type("v").Key("Down").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->Bells(), 5);
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorExercises, EighteenExercisesAreTheLimit) {
  WriteLessonLines("FABLE.OMD", Lesson(std::vector<std::string>(18, "&A")));
  Age("FABLE.OMD");
  Script s = OpenExercises();
  s.Snap("full").Type("a").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->Bells(), 1);
  const Snapshot& full = SnapshotOf(*p, "full");
  EXPECT_EQ(full.Text(3, 21, 30), TableRow(18, "LECTURE", -1));
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_FALSE(menu.Contains("Exercice n°"));
  EXPECT_EQ(menu.Text(3, 21, 30), TableRow(18, "LECTURE", -1));
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorExercises, SeventeenExercisesTakeAnEighteenthThatTheListShowsAtOnce) {
  WriteLessonLines("FABLE.OMD", Lesson(std::vector<std::string>(17, "&A")));
  Script s = OpenExercises();
  s.Type("a").Type("2").Key("Enter").Key("Enter").Snap("eighteen").Type("a").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "eighteen").Text(3, 21, 30), TableRow(18, "LISTE DES MOTS", -1));
  EXPECT_EQ(p->Bells(), 1);  // the nineteenth is refused
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(back.list.count, 18);
  EXPECT_EQ(back.list.Entry(18).code, "Y");
}

TEST_F(EditorExercises, ALessonNearItsLastLinesTakesNoNewExercise) {
  // 375 lines leave the 25 a new exercise may need; 376 do not.
  for (const int count : {375, 376}) {
    SCOPED_TRACE(count);
    std::vector<std::string> lines = Lesson({}, {"Le chat.", "*"});
    lines.resize(count, "commentaire");
    WriteLessonLines("FABLE.OMD", lines);
    Script s = OpenExercises();
    s.Type("a").Snap("add").Key("Esc").Snap("menu");
    auto p = Edit(std::move(Leave(s)));
    ASSERT_TRUE(p->Exited()) << p->Report();
    const Snapshot& add = SnapshotOf(*p, "add");
    EXPECT_EQ(add.Contains("Exercice n° : "), count == 375);
    EXPECT_EQ(add.Contains("Mémoire insuffisante : opération abandonnée"), count == 376);
    EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  }
}

TEST_F(EditorExercises, VoirTriesAReadingOutAsTheStudentWouldSeeIt) {
  WriteLessonLines("FABLE.OMD", Lesson({"&J", "4", "&A"}));
  Age("FABLE.OMD");
  Script s = OpenExercises();
  s.Type("v").Snap("which").Key("Down").Key("Enter").Wait(300).Snap("slow").Key("Esc");
  s.Snap("read").Key("Enter").Snap("menu");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "which")
                  .Contains("Sélectionner l'exercice à tester puis [ENTREE]              [ECHAP]"));
  // Letter by letter, as in the student program, until Escape shows the rest.
  const Snapshot& slow = SnapshotOf(*p, "slow");
  EXPECT_FALSE(slow.Contains("Le chat et le chien."));
  EXPECT_EQ(slow.Text(24, 1, 12), " 2 · LECTURE");
  const Snapshot& read = SnapshotOf(*p, "read");
  EXPECT_EQ(TrimRight(read.Text(2, 3, 78)), "Le chat et le chien.");
  EXPECT_TRUE(read.Contains("[ENTREE]"));
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_EQ(menu.Text(3, 5, 30), TableRow(2, "LECTURE", -1));
  EXPECT_EQ(menu.Text(24, 1, 12), std::string(12, ' '));
  // A try-out changes nothing.
  EXPECT_EQ(fs::last_write_time("FABLE.OMD"), Aged());
}

TEST_F(EditorExercises, TheDownArrowTriesAnAnswerKindOutAndEscapeEndsIt) {
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&J", "4"}));
  Script s = OpenExercises();
  // The Down arrow offers the current exercise first: the second, once tried.
  s.Key("Down").Key("Down").Key("Enter").Snap("holes").Type("hat").Key("Enter").Snap("second");
  s.Type("hien").Key("Enter").Snap("done").Key("Enter").Snap("menu");
  s.Key("Down").Key("Enter").Snap("again").Key("Esc").Snap("escaped");
  auto p = Edit(std::move(Leave(s)), false);
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& holes = SnapshotOf(*p, "holes");
  EXPECT_EQ(TrimRight(holes.Text(2, 3, 78)), "Le c___ et le c____.");
  EXPECT_EQ(holes.Text(24, 1, 20), " 2 · PREMIERE LETTRE");
  EXPECT_EQ(holes.Text(62, 1, 7), "F1-Aide");
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "done").Text(2, 3, 78)), "Le chat et le chien.");
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Ajouter"));
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "again").Text(2, 3, 78)), "Le c___ et le c____.");
  // Escape leaves the try-out without its pause.
  const Snapshot& escaped = SnapshotOf(*p, "escaped");
  EXPECT_TRUE(escaped.Contains("Ajouter"));
  EXPECT_EQ(escaped.Text(3, 5, 30), TableRow(2, "PREMIERE LETTRE", 4));
}

TEST_F(EditorExercises, AClickInTheListPointsAtTheRowAndASecondClickTriesItOut) {
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&J", "4"}));
  Script s = OpenExercises();
  s.Click(10, 5).Snap("pointed").Click(10, 5).Snap("holes").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& pointed = SnapshotOf(*p, "pointed");
  EXPECT_NE(pointed.Attr(6, 5), pointed.Attr(6, 4));
  EXPECT_TRUE(pointed.Contains("Sélectionner l'exercice à tester puis"));
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "holes").Text(2, 3, 78)), "Le c___ et le c____.");
}

TEST_F(EditorExercises, AnUnknownDirectiveIsReportedByTheTryOut) {
  WriteLessonLines("FABLE.OMD", Lesson({"&A", "&q"}));
  Script s = OpenExercises();
  s.Snap("menu").Type("v").Key("End").Key("Enter").Snap("incorrect").Key("Enter").Snap("back");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(3, 5, 30), TableRow(2, "*** erreur ***", -1));
  EXPECT_TRUE(SnapshotOf(*p, "incorrect").Contains("[ENTREE]"));
  EXPECT_TRUE(SnapshotOf(*p, "back").Contains("Ajouter"));
  EXPECT_EQ(p->ExitCode(), 0);
}

// A new LACUNAIRE 2 with a minimum length of 0 and a word list imported:
// the script up to the picker's choice of the first ".LAC" file.
Script ImportScript() {
  Script s;
  s.Key("Enter").Key("Enter").Type("e");
  s.Type("a").Type("12").Key("Enter").Key("Enter").Type("0").Key("Enter");
  s.Snap("ask").Type("o").Snap("picker").Key("Enter");
  return s;
}

TEST_F(EditorExercises, AUtf8WordListIsFoldedToTheLessonsCharactersAndTheRestReported) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC",
             "\xEF\xBB\xBF"
             "chat chien\r\n*\r\nl’élève «souris»\r\n€uro – fin…\r\n\r\n");
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "ask").Contains("Liste préprogrammée (O/N) ? "));
  const Snapshot& picker = SnapshotOf(*p, "picker");
  EXPECT_TRUE(picker.Contains("MOTS"));
  EXPECT_TRUE(picker.Contains("Sélectionner la liste puis [ENTREE]"));
  EXPECT_TRUE(SnapshotOf(*p, "notice")
                  .Contains("MOTS.LAC : 1 caractère non reconnu, remplacé par ? (ligne 4)"));
  const Snapshot& content = SnapshotOf(*p, "content");
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "chat chien¶");
  EXPECT_EQ(TrimRight(content.Text(2, 5, 78)), "l'élève «souris»¶");
  const ReadBack back = Load("FABLE");
  EXPECT_EQ(Lines(back.text), Lesson({"&E" + kBlanks, "0", "N", "chat chien", "*",
                                      Cp("l'élève «souris»"), "?uro - fin...", "*"}));
  EXPECT_EQ(back.list.Entry(1).code, "E2");
  EXPECT_EQ(back.list.Entry(1).parameter, 0);
}

TEST_F(EditorExercises, AnOlderWordListIsReadAsCodePage850AndLongLinesWrapped) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  const std::string longLine = std::string(60, 'a') + " " + std::string(30, 'b');
  WriteBytes("VIEUX.LAC", "\x82l\x8Ave chat\r\n" + longLine + "\r\nfin\x1A");
  Script s = ImportScript();
  s.Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(TrimRight(SnapshotOf(*p, "content").Text(2, 3, 78)), "élève chat¶");
  EXPECT_EQ(Lines(Load("FABLE").text),
            Lesson({"&E" + kBlanks, "0", "N", Cp("élève chat"), std::string(60, 'a'),
                    std::string(30, 'b'), "fin", "*"}));
}

// A word list the editor does not take: its notice, and nothing imported.
struct RefusedList {
  const char* name;
  std::string bytes;
  const char* notice;
};

class RefusedWordList : public EditorExercises,
                        public ::testing::WithParamInterface<RefusedList> {};

TEST_P(RefusedWordList, IsNamedInANoticeAndNothingIsImported) {
  const RefusedList& c = GetParam();
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", c.bytes);
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Snap("content").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains(c.notice)) << SnapshotOf(*p, "notice").Screen();
  const Snapshot& content = SnapshotOf(*p, "content");
  EXPECT_TRUE(content.Contains("[F2] pour revoir le texte"));
  EXPECT_EQ(TrimRight(content.Text(2, 3, 78)), "♦");
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

std::string ManyLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "mot\r\n";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    EditorExercises, RefusedWordList,
    ::testing::Values(RefusedList{"NotText", std::string("chat\0chien\r\n", 12),
                                  "MOTS.LAC n'est pas un texte : rien n'est importé"},
                      RefusedList{"Escapes", "chat \x1B[31mchien\r\n",
                                  "MOTS.LAC n'est pas un texte : rien n'est importé"},
                      // The lesson holds 6 lines with the new exercise's: 393 more fit, and
                      // one line stays for the closing "*".
                      RefusedList{"MoreThanTheLessonHolds", ManyLines(394),
                                  "MOTS.LAC trop long pour la leçon : rien n'est importé"},
                      RefusedList{"Huge", std::string(300 * 1024, 'a'),
                                  "MOTS.LAC trop long : rien n'est importé"}),
    [](const ::testing::TestParamInfo<RefusedList>& info) { return info.param.name; });

TEST_F(EditorExercises, AWordListThatJustFitsIsImportedWhole) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", ManyLines(393));
  Script s = ImportScript();
  s.Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const LessonText text = Load("FABLE").text;
  // The text, the exercise's three lines, 393 words, the "*", the end.
  EXPECT_EQ(text.lineCount, 400);
  EXPECT_EQ(text.Line(398), "mot");
  EXPECT_EQ(text.Line(399), "*");
  EXPECT_EQ(text.Line(400), "&Z");
}

TEST_F(EditorExercises, AWordListThroughALinkIsRefused) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  fs::create_directory("ailleurs");
  WriteBytes("ailleurs/MOTS.LAC", "chat\r\n");
  fs::create_symlink("ailleurs/MOTS.LAC", "MOTS.LAC");
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains("Lien refusé : MOTS.LAC"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

TEST_F(EditorExercises, AnUnreadableWordListIsRefused) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  WriteBytes("MOTS.LAC", "chat\r\n");
  fs::permissions("MOTS.LAC", fs::perms::none);
  if (support::ReadBytes("MOTS.LAC") == "chat\r\n") {
    fs::permissions("MOTS.LAC", fs::perms::owner_all);
    GTEST_SKIP() << "this user reads files without permission";
  }
  Script s = ImportScript();
  s.Snap("notice").Key("Enter").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  fs::permissions("MOTS.LAC", fs::perms::owner_all);
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "notice").Contains("MOTS.LAC illisible : rien n'est importé"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "*"}));
}

TEST_F(EditorExercises, WithoutAWordListTheListsAreTyped) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s;
  s.Key("Enter").Key("Enter").Type("e");
  s.Type("a").Type("12").Key("Enter").Key("Enter").Type("0").Key("Enter").Type("o");
  s.Snap("none").Type("chat").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "none").Contains("[F2] pour revoir le texte"));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&E" + kBlanks, "0", "N", "chat", "*"}));
  EXPECT_GE(p->ElapsedMs(), 1500);  // "Pas de fichier *.LAC sur ce disque..." was shown
}

TEST_F(EditorExercises, AClickOnTheCatalogueChoosesItsEntry) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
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
  EXPECT_EQ(Lines(back.text), Lesson({"&I" + kBlanks, "2", "O", "&K" + kBlanks, "3", "N", "O"}));
  EXPECT_EQ(back.list.count, 2);
  EXPECT_EQ(back.list.Entry(2).code, "K2");
}

TEST_F(EditorExercises, ATitleTypedReplacesTheBuiltInOne) {
  WriteLessonLines("FABLE.OMD", Lesson({"&ALire", "&A"}));
  Script s = OpenExercises();
  s.Type("a").Type("1").Key("Enter").Type("Relire le texte").Key("Enter");
  // The own title is offered when the exercise is modified; the built-in one
  // is not, so that another kind gets its own.
  s.Type("m").Key("Home").Key("Enter").Key("Enter").Snap("own").Key("Enter");
  s.Type("m").Key("Down").Key("Enter").Type("2").Key("Enter").Snap("built-in").Key("Enter");
  s.Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "own").Contains("Titre (ou [ENT] ) : Lire                "));
  EXPECT_TRUE(SnapshotOf(*p, "built-in").Contains("Titre (ou [ENT] ) :                      "));
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(after.Text(3, 4, 30), TableRow(1, "Lire", -1));
  EXPECT_EQ(after.Text(3, 5, 30), TableRow(2, "LISTE DES MOTS", -1));
  EXPECT_EQ(after.Text(3, 6, 30), TableRow(3, "Relire le texte", -1));
  EXPECT_EQ(Lines(Load("FABLE").text),
            Lesson({"&ALire                ", "&Y" + kBlanks, "&ARelire le texte     "}));
}

TEST_F(EditorExercises, TheTitleOfAFreeExerciseGoesToEachOfItsParts) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  s.Type("a").Type("29").Key("Enter").Type("Jeux").Key("Enter");
  s.Type("Devinette").Key("Enter").Type("&X").Key("Enter").Type("Charade").Key("Esc");
  s.Snap("after");
  // Modified, the entry of two parts is taken as the free exercise again.
  s.Type("m").Key("Enter").Snap("catalogue").Key("Esc");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "Jeux", -1));
  const Snapshot& catalogue = SnapshotOf(*p, "catalogue");
  EXPECT_EQ(catalogue.Text(41, 13, 9), "29 DIVERS");
  EXPECT_NE(catalogue.Attr(41, 13), catalogue.Attr(41, 14));
  const ReadBack back = Load("FABLE");
  const std::string title = "Jeux                ";
  EXPECT_EQ(Lines(back.text), Lesson({"&X" + title, "Devinette", "&X" + title, "Charade", "*"}));
  ASSERT_EQ(back.list.count, 1);
  EXPECT_EQ(back.list.Entry(1).code, "X");
  EXPECT_EQ(back.list.Entry(1).title, title);
}

TEST_F(EditorExercises, TheStudentProgramRunsTheExercisesAddedAndSaved) {
  WriteLessonLines("FABLE.OMD", Lesson({}));
  Script s = OpenExercises();
  s.Type("a").Type("1").Key("Enter").Key("Enter");
  s.Type("a").Type("15").Key("Enter").Type("Les mots").Key("Enter").Type("4").Key("Enter");
  auto editor = Edit(std::move(Leave(s)));
  ASSERT_TRUE(editor->Exited()) << editor->Report();

  Script student;
  student.Key("Enter").Type("lou").Key("Enter").Key("Enter").Snap("list");
  // "Continuer", then the next exercise's title before it starts.
  student.Type("c").Wait(300).Key("Esc").Snap("read").Key("Enter").Type("c").Key("Enter");
  student.Snap("holes").Type("hat").Key("Enter").Type("hien").Key("Enter").Snap("solved");
  student.Key("Enter").Type("f").Type("CM1").Key("Enter").Key("Enter");
  ScriptedPlatform ombi{std::move(student)};
  ombi.Run(RunStudentProgram);
  ASSERT_TRUE(ombi.Exited()) << ombi.Report() << ombi.Current().Screen();
  const Snapshot& list = SnapshotOf(ombi, "list");
  EXPECT_EQ(list.Text(3, 4, 14), " 1 : LECTURE  ");
  EXPECT_EQ(list.Text(3, 5, 14), " 2 : Les mots ");
  EXPECT_TRUE(SnapshotOf(ombi, "read").Contains("Le chat et le chien."));
  EXPECT_EQ(TrimRight(SnapshotOf(ombi, "holes").Text(2, 3, 78)), "Le c___ et le c____.");
  EXPECT_EQ(TrimRight(SnapshotOf(ombi, "solved").Text(2, 3, 78)), "Le chat et le chien.");

  StudentRecord r;
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("LOU.ELV"), r));
  EXPECT_EQ(r.Lesson(1).Slot(1).code, "A");
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 1);
  EXPECT_EQ(r.Lesson(1).Slot(2).code, "J");
  EXPECT_EQ(r.Lesson(1).Slot(2).passages, 1);
  EXPECT_GT(r.Lesson(1).Slot(2).score, 0);
}

}  // namespace
}  // namespace ombi
