// The editor's exercise menu on the headless platform: exercises added from
// the catalogue, modified, moved, deleted and tried out, word lists
// imported, and the lessons written read back by the list builder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/ExerciseCatalogue.h"
#include "shared/lesson/LessonLoad.h"
#include "shared/lesson/LessonWriter.h"
#include "shared/platform/Cp850.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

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

  static std::vector<std::string> Lines(const LessonText& t) {
    return std::vector<std::string>(t.lines.begin(), t.lines.begin() + t.lineCount);
  }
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
  std::string parameter = c.listParameter < 0 ? "-" : std::to_string(c.listParameter);
  if (parameter.size() < 2) parameter.insert(0, 1, ' ');
  EXPECT_EQ(after.Text(3, 4, 30), " 1 : " + Cp850ToUtf8(BuiltInTitle(c.code)) + "   " + parameter);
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

}  // namespace
}  // namespace ombi
