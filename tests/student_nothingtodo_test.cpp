// Exercises that choose no word give the student nothing to answer: the run
// ends "Exercice impossible ...", counts no passage and leaves the result
// slot as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

using support::NotingPlatform;
using support::SnapshotOf;
using support::TrimRight;

struct NothingCase {
  const char* what;
  const char* code;  // the exercise's code, held by the earlier result
  std::vector<std::string> lines;
};

class NothingToDo : public support::TempDirTest,
                    public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToDo, EndsImpossibleWithTheSlotUntouched) {
  const NothingCase& c = GetParam();
  support::WriteLessonLines("KIND.OMD", c.lines);
  StudentRecord r;
  r.Lesson(1) = support::Record("KIND", true, {{c.code, 1, 20, 50, 700}});
  const std::string before = EncodeStudentRecord(r);
  ASSERT_TRUE(WriteFileAtomically(StudentFileName("LOU"), before));

  // The lesson is done: the picker comes first.
  Script s;
  s.Key("Enter").Type("lou").Key("Enter").Key("Enter").Type("c").Snap("pause").Key("Enter").Snap(
      "menu");
  s.Type("f").Type("CM1").Key("Enter").Key("Enter");
  NotingPlatform p(std::move(s));
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  EXPECT_EQ(p.notes, std::vector<std::string>{"Exercice impossible ..."})
      << SnapshotOf(p, "pause").Screen();
  EXPECT_FALSE(SnapshotOf(p, "pause").Contains("Exercice impossible"));  // gone before the pause
  EXPECT_EQ(TrimRight(SnapshotOf(p, "menu").Text(2, 4, 78)).substr(25),
            "     1        20        0:50       700");
  EXPECT_TRUE(ReadBytes("LOU.ELV") == before);  // the slot untouched, byte for byte
}

std::vector<std::string> With(std::vector<std::string> exercise,
                              const std::string& text = "Le chat dort.") {
  std::vector<std::string> lines{"[Le chat]", text, "*"};
  lines.insert(lines.end(), exercise.begin(), exercise.end());
  lines.push_back("&Z");
  return lines;
}

INSTANTIATE_TEST_SUITE_P(Kinds, NothingToDo,
                         ::testing::Values(
                             // No word reaches the minimum length of 9.
                             NothingCase{"TypedCloze", "E1", With({"&E", "9", "O"})},
                             NothingCase{"NumberedCloze", "E2", With({"&E", "9", "N"})},
                             NothingCase{"Vowels", "I1", With({"&I", "9", "O"})},
                             NothingCase{"FirstLetter", "J", With({"&J", "9"})},
                             NothingCase{"FirstAndLastLetters", "N", With({"&N", "9"})},
                             NothingCase{"Silhouette", "K1", With({"&K", "9", "O", "O"})},
                             NothingCase{"ShuffledLetters", "L", With({"&L", "9"})},
                             NothingCase{"DecodingByWords", "M", With({"&M", "9"})},
                             NothingCase{"DecodingByLetters", "O", With({"&O", "9"})},
                             // A text without letters has no vowel to take away.
                             NothingCase{"ConsonantsWithoutLetters", "I2",
                                         With({"&I", "1", "N"}, "12 34 !")}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ombi
