/*
 * Checks which rule wins when a full exercise list meets a directive with an unknown letter, by
 * placing directives just past the eighteenth and last place and then in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

using support::LessonOf;

// Eighteen exercises, then the directive given, then one more.
LessonText EighteenThen(const std::string& nineteenth) {
  std::vector<std::string> lines{"*"};
  for (int i = 0; i < 18; ++i) lines.push_back("&B");
  lines.push_back(nineteenth);
  lines.push_back("&C");
  lines.push_back("&Z");
  return LessonOf(lines);
}

TEST(LessonListLimits, NineteenthDirectiveOfAnyLetterBecomesTheEnd) {
  for (const char* nineteenth : {"&V", "&a", "&", "&A", "&X titre", "&Z"}) {
    SCOPED_TRACE(nineteenth);
    LessonText t = EighteenThen(nineteenth);
    ExerciseList list;
    const ExerciseListChanges ch = BuildExerciseList(t, list);
    ASSERT_EQ(list.count, 18);
    EXPECT_EQ(t.Line(20), "&Z");
    EXPECT_EQ(ExerciseFirstLine(t, list, 19), 20);
    EXPECT_EQ(list.Entry(18).code, "B");
    EXPECT_EQ(ch.errorAt, 0);
  }
}

TEST(LessonListLimits, UnknownEighteenthLetterStillEndsTheList) {
  std::vector<std::string> lines{"*"};
  for (int i = 0; i < 17; ++i) lines.push_back("&B");
  lines.push_back("&V");
  lines.push_back("&C");
  LessonText t = LessonOf(lines);
  ExerciseList list;
  const ExerciseListChanges ch = BuildExerciseList(t, list);
  EXPECT_EQ(list.count, 18);
  EXPECT_EQ(list.Entry(18).title, "*** erreur ***      ");
  EXPECT_EQ(ch.errorAt, 19);
  EXPECT_EQ(ch.tooManyAt, 0);
  EXPECT_EQ(t.Line(20), "&C");
}

}  // namespace
}  // namespace ombi
