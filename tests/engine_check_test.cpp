/*
 * Feeds lessons built in memory to the collector of text problems and checks what it reports at
 * each limit. TextProblems builds the text and then the exercise list, because the collector takes
 * both. WordLines makes texts of a known size, and a table gives the line and the wording expected
 * when one limit is passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "tests/support/LessonFiles.h"
#include "tools/LessonProblems.h"

namespace ombi {
namespace {

std::vector<LessonProblem> TextProblems(const std::vector<std::string>& lines) {
  LessonText text = support::LessonOf(lines);
  ExerciseList list;
  BuildExerciseList(text, list);
  std::vector<LessonProblem> problems;
  CollectTextBuilderProblems(text, list, problems);
  return problems;
}

TEST(LessonCheck, CleanTextHasNoBuilderProblems) {
  EXPECT_TRUE(TextProblems({"[Titre]", "Le chat dort.", "*", "&ALECTURE", "&Z"}).empty());
}

// Lines of ten distinct words each, padded so that no line-end mark is
// added; with stops, each line is a sentence.
std::vector<std::string> WordLines(const std::string& stem, int count, bool stops, int from = 0) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; i += 10) {
    std::string w;
    for (int j = i; j < i + 10 && j < count; ++j) w += stem + std::to_string(from + j) + " ";
    if (stops) w += ". ";
    // The line must not pass 77 characters, or the unsigned subtraction wraps. Ten words such as
    // m259 with their blanks and the stop take 52.
    lines.push_back(w + std::string(77 - w.size(), ' '));
  }
  return lines;
}

TEST(LessonCheck, EachBuilderLimitIsReportedAtItsLine) {
  struct Case {
    std::vector<std::string> text;
    int line;
    std::string says;
  };
  std::vector<std::string> titles;
  for (int b = 1; b <= 11; ++b) {
    titles.push_back("[T" + std::to_string(b) + "]");
    titles.push_back("Mot.");
  }
  // 261 distinct tokens in two blocks: m254 is the 256th.
  std::vector<std::string> many{"[A]"};
  for (const auto& l : WordLines("m", 130, true)) many.push_back(l);
  many.push_back("[B]");
  for (const auto& l : WordLines("m", 130, true, 130)) many.push_back(l);
  const Case cases[] = {
      {titles, 21, "more than 10 titled blocks"},
      {many, 28, "more than 255 distinct"},
      {WordLines("m", 130, false), 11, "more than 100 words"},
      {WordLines("s", 250, true), 21, "more than 20 sentences"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = c.text;
    for (const char* l : {"*", "&ALECTURE", "&Z"}) lines.push_back(l);
    const auto problems = TextProblems(lines);
    ASSERT_EQ(problems.size(), 1u) << c.says;
    EXPECT_EQ(problems[0].textLine, c.line) << c.says;
    EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
  }
}

}  // namespace
}  // namespace ombi
