// Every number and flag layout of the kinds table is read once, by the list
// builder: the list, the routines, ombilesson check and the editor agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/TakeTwoDigits.h"
#include "shared/Context.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/LessonFiles.h"
#include "tools/LessonProblems.h"

namespace ombi {
namespace {

bool HasNumberLine(const ExerciseKind& k) {
  return k.lines == KindLines::Digit || k.lines == KindLines::DigitFlags ||
         k.lines == KindLines::Number;
}

// The lesson of one exercise: the directive, the number line, the flags.
std::vector<std::string> Lesson(char letter, const std::string& number,
                                const std::vector<std::string>& flags) {
  std::vector<std::string> lines{"Le chat dort.", "*", std::string("&") + letter, number};
  lines.insert(lines.end(), flags.begin(), flags.end());
  lines.insert(lines.end(), {"suite", "&Z"});
  return lines;
}

std::vector<LessonProblem> Problems(const LessonText& text, const ExerciseList& list,
                                    const ExerciseListChanges& changes) {
  std::vector<LessonProblem> problems;
  CollectExerciseProblems(text, list, changes, problems);
  return problems;
}

TEST(ParametersReadOnce, LengthTwelveAndLowerCaseFlagsAgreeEverywhere) {
  int layouts = 0;
  for (const ExerciseKind& k : ExerciseKinds()) {
    if (!HasNumberLine(k)) continue;
    for (const KindVariant& v : k.variants) {
      SCOPED_TRACE(std::string(v.code));
      ++layouts;
      std::vector<std::string> flags;  // the variant's flags, written in lower case
      for (char f : v.select) flags.emplace_back(1, static_cast<char>(f - 'A' + 'a'));
      ScriptedPlatform p{Script()};
      Context ctx(p);
      ctx.lesson.lesson = support::LessonOf(Lesson(k.letter, " 12 ", flags));
      const ExerciseListChanges changes =
          BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
      ASSERT_EQ(ctx.lesson.exercises.count, 1);
      const ExerciseEntry& e = ctx.lesson.exercises.Entry(1);
      // The list.
      EXPECT_EQ(e.code, v.code);
      EXPECT_EQ(e.parameter, 12);
      EXPECT_EQ(e.flags, v.select);
      // The routines.
      ctx.lesson.lineCursor = 4;
      const ExerciseParameters read = TakeParameters(ctx);
      EXPECT_EQ(read.number, 12);
      EXPECT_EQ(read.flags, v.select);
      EXPECT_EQ(ctx.lesson.lesson.Line(ctx.lesson.lineCursor), "suite");
      // ombilesson check.
      EXPECT_TRUE(Problems(ctx.lesson.lesson, ctx.lesson.exercises, changes).empty());
      // The editor: its field shows the number, and what it writes reads back.
      EXPECT_EQ(TwoDigitsOf(e.parameter).text, "12");
      std::vector<std::string> written{"*", std::string("&") + k.letter};
      for (const std::string& l : ParameterLines(e.code, e.parameter)) written.push_back(l);
      written.push_back("&Z");
      LessonText again = support::LessonOf(written);
      ExerciseList list;
      BuildExerciseList(again, list);
      EXPECT_EQ(list.Entry(1).code, e.code);
      EXPECT_EQ(list.Entry(1).parameter, 12);
      EXPECT_EQ(list.Entry(1).flags, e.flags);
    }
  }
  EXPECT_EQ(layouts, 15);  // E1 E2 G I1 I2 J K1-K4 L M N O T
}

TEST(ParametersReadOnce, CheckReportsWhatIsNoNumberAndNoFlag) {
  struct Case {
    char letter;
    std::string number;
    std::vector<std::string> flags;
    std::vector<int> problemLines;
  };
  const Case cases[] = {
      {'E', "-1", {"O"}, {4}},     {'E', "100", {"x"}, {4, 5}}, {'G', "12 mots", {}, {4}},
      {'K', "7", {"o", "?"}, {6}}, {'J', "", {}, {4}},          {'I', "99", {"N"}, {}},
      {'K', "0", {"", "N"}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + " \"" + c.number + "\"");
    LessonText t = support::LessonOf(Lesson(c.letter, c.number, c.flags));
    ExerciseList list;
    const ExerciseListChanges changes = BuildExerciseList(t, list);
    std::vector<int> lines;
    for (const LessonProblem& p : Problems(t, list, changes)) lines.push_back(p.textLine);
    EXPECT_EQ(lines, c.problemLines);
    // What is no number reads as 0 in the list and for the routines.
    if (!c.problemLines.empty() && c.problemLines.front() == 4) {
      EXPECT_EQ(list.Entry(1).parameter, 0);
    }
  }
}

}  // namespace
}  // namespace ombi
