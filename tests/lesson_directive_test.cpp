#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/Directive.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

using support::LessonOf;

// The list calls a lone "&" an error; the runner must meet it as one too,
// not as the end of the lesson.
TEST(LessonDirective, LoneAmpersandIsNotTheEnd) {
  LessonText t = LessonOf({"*", "&  ", "&Z", "fin"});
  ExerciseList list;
  BuildExerciseList(t, list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.Entry(1).title, "*** erreur ***      ");
  int cursor = 1;
  std::string buffer;
  const char letter = ReadDirective(t, cursor, buffer);
  EXPECT_NE(letter, 'Z');
  EXPECT_EQ(letter, ' ');
  EXPECT_EQ(buffer, "&");
  EXPECT_EQ(cursor, 3);
}

}  // namespace
}  // namespace ombi
