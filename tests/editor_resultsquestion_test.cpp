/*
 * Deletes and moves exercises of a lesson through the editor's menus and checks the question asked
 * when students' results would no longer fit the exercises. The fixture writes one lesson and
 * three student files; each case scripts a command, its keys and an answer, then runs the editor
 * on them. Results belong to an exercise by its place in the lesson, so a student counts when an
 * exercise they have done is removed or changes place. After the run the lesson must hold the edit
 * or, after a refusal, its old exercises, and the student files must be unchanged byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/platform/Cp850.h"
#include "tests/support/ExerciseMenu.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/LessonRecords.h"

namespace ombi {
namespace {

using support::Lesson;
using support::Record;
using support::SnapshotOf;
using support::TableRow;
using support::TrimRight;
using support::WriteLessonLines;

// Three exercises of unequal length: "&A" stands alone, "&J" owns the "3", and "&B" owns its words
// and the closing "*". Deleting the last one must therefore take three lines away.
const std::vector<std::string> kThree{"&A", "&J", "3", "&B", "chat chien", "*"};

// FABLE's LECTURE, PREMIERE LETTRE and REPERAGE; MARIE did the first two,
// PAUL only the third; LEA's results are for another lesson.
class ResultsQuestion : public support::ExerciseMenuTest {
 protected:
  void SetUp() override {
    ExerciseMenuTest::SetUp();
    WriteLessonLines("FABLE.OMD", Lesson(kThree));
    // A row of zeros is an exercise not done. It keeps the later rows in their places but does not
    // make the student count for that exercise.
    Student("MARIE", Record("FABLE", true,
                            {{"A", 1, 0, 20, 1000}, {"J", 2, 10, 60, 800}, {"B", 0, 0, 0, 0}}));
    Student("PAUL",
            Record("FABLE", true, {{"A", 0, 0, 0, 0}, {"J", 0, 0, 0, 0}, {"B", 1, 0, 40, 900}}));
    // LEA did the first two exercises of CONTE. If the lesson's name were ignored, deleting
    // FABLE's first exercise would report 3 students and not 2.
    Student("LEA", Record("CONTE", true, {{"A", 1, 0, 20, 1000}, {"J", 1, 0, 20, 1000}}));
  }
  static void Student(const std::string& name, const LessonRecord& record) {
    StudentRecord r;
    r.Lesson(1) = record;
    ASSERT_TRUE(WriteFileAtomically(StudentFileName(name), EncodeStudentRecord(r)));
  }
};

struct QuestionCase {
  // Also becomes the test's name, for which GoogleTest accepts only letters, digits and
  // underscores, and which must be unique in the suite.
  const char* what;
  std::vector<const char*> keys;  // after the command's letter
  const char* question;           // UTF-8, "" when none is asked
  const char* answer;             // "o" or "n", nothing without a question
  std::vector<std::string> exercises;
};

class ResultsQuestionCases : public ResultsQuestion,
                             public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ResultsQuestionCases, CountsTheStudentsAndTakesTheAnswer) {
  const QuestionCase& c = GetParam();
  Script s = OpenExercises();
  // The command is a letter and is typed; the remaining entries are key names such as "End". Each
  // case needs at least one entry, since the first is read unchecked.
  s.Type(c.keys[0]);
  for (std::size_t i = 1; i < c.keys.size(); ++i) s.Key(c.keys[i]);
  s.Snap("asked");
  if (*c.answer) s.Type(c.answer);
  s.Snap("after");
  // The script is only data until Edit runs it, so these are the bytes from before the edit.
  const std::string marie = ReadBytes("MARIE.ELV"), paul = ReadBytes("PAUL.ELV");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& asked = SnapshotOf(*p, "asked");
  if (*c.question)
    EXPECT_EQ(TrimRight(asked.Text(7, 24, 70)), c.question);
  else
    EXPECT_FALSE(asked.Contains("ne correspondant plus")) << asked.Screen();
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson(c.exercises));
  // The editor never writes results.
  EXPECT_EQ(ReadBytes("MARIE.ELV"), marie);
  EXPECT_EQ(ReadBytes("PAUL.ELV"), paul);
}

// Deleting the first exercise removes one of MARIE's and shifts PAUL's from place 3 to 2, so both
// count. Deleting the last touches PAUL alone. Moving the last to the front changes all three
// places, so both count again. The capital "O" and "N" show that either case of the letter is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Edits, ResultsQuestionCases,
    ::testing::Values(
        QuestionCase{"DeleteFirstYes",
                     {"s", "Enter"},
                     "Résultats de 2 élèves ne correspondant plus : continuer (O/N) ?",
                     "o",
                     {"&J", "3", "&B", "chat chien", "*"}},
        QuestionCase{"DeleteFirstNo",
                     {"s", "Enter"},
                     "Résultats de 2 élèves ne correspondant plus : continuer (O/N) ?",
                     "n",
                     kThree},
        QuestionCase{"DeleteLast",
                     {"s", "End", "Enter"},
                     "Résultats de 1 élève ne correspondant plus : continuer (O/N) ?",
                     "O",
                     {"&A", "&J", "3"}},
        QuestionCase{"MoveLastFirstNo",
                     {"d", "End", "Enter", "Home", "Enter"},
                     "Résultats de 2 élèves ne correspondant plus : continuer (O/N) ?",
                     "N",
                     kThree},
        // Exercise 2 before 3 changes no place: nobody is asked.
        QuestionCase{"MoveInPlace", {"d", "Down", "Enter", "Down", "Enter"}, "", "", kThree}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ResultsQuestion, WithoutResultsForTheLessonNothingIsAsked) {
  std::filesystem::remove("MARIE.ELV");
  std::filesystem::remove("PAUL.ELV");
  Script s = OpenExercises();
  s.Type("s").Key("Enter").Snap("after");
  auto p = Edit(std::move(Leave(s)));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // No answer is typed: the row of "&J" stands first right after Enter, although LEA's file is
  // still there.
  EXPECT_EQ(SnapshotOf(*p, "after").Text(3, 4, 30), TableRow(1, "PREMIERE LETTRE", 3));
  EXPECT_EQ(Lines(Load("FABLE").text), Lesson({"&J", "3", "&B", "chat chien", "*"}));
}

}  // namespace
}  // namespace ombi
