/*
 * Checks how the lines of a lesson become word pairs, word lists, exercise parameters and
 * candidate words, and how the error tone sounds. The fixture tests load a lesson into one
 * Context, set its 1-based line cursor and call a reader, which leaves its words in ctx.engine or
 * in the caller's vector. Where the cursor stops matters as much as the words, since whatever
 * reads next starts there. Candidates come by another path: the word table is filled from the
 * lesson first, then searched. The number, flag and tone tests need no lesson.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/CandidateWords.h"
#include "shared/engine/ErrorTone.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseLines.h"
#include "shared/engine/WordPairList.h"
#include "shared/lesson/NumberLine.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/LessonFiles.h"

namespace ombi {
namespace {

struct Readers : ::testing::Test {
  // Must stay declared before ctx, which is constructed from it.
  ScriptedPlatform platform{Script()};
  Context ctx{platform};

  // A lesson of the lines, the cursor at line `at`.
  void SetLesson(const std::vector<std::string>& lines, int at = 1) {
    ctx.lesson.lesson = support::LessonOf(lines);
    ctx.lesson.lineCursor = at;
  }
};

// A pair splits at the first run of blanks, not at a hyphen, so all that follows, "pie bavarde",
// is the second word. The empty line makes no entry.
TEST_F(Readers, WordPairsKeepHyphenatedFirstWords) {
  SetLesson({"loup chien", "", "  rouge-gorge   pie bavarde ", "*", "&Z"});
  ReadWordPairs(ctx);
  const WordPairList& l = *ctx.engine.pairs;
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.Entry(1).first, "loup");
  EXPECT_EQ(l.Entry(1).second, "chien");
  EXPECT_EQ(l.Entry(2).first, "rouge-gorge");
  EXPECT_EQ(l.Entry(2).second, "pie bavarde");
  EXPECT_FALSE(l.Entry(2).found);
  // The closing line is not consumed.
  EXPECT_EQ(ctx.lesson.lineCursor, 4);
  EXPECT_EQ(l.Pairs().size(), 2u);
}

TEST_F(Readers, WordPairsBeyondTenAreReadButNotKept) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 12; ++i) lines.push_back("m" + std::to_string(i) + " n" + std::to_string(i));
  lines.push_back("*");
  lines.push_back("&Z");
  SetLesson(lines);
  ReadWordPairs(ctx);
  EXPECT_EQ(ctx.engine.pairs->count, 10);
  EXPECT_EQ(ctx.engine.pairs->Entry(10).first, "m10");
  EXPECT_EQ(ctx.lesson.lineCursor, 13);
}

TEST_F(Readers, ReadersStopAtTheEndOfALessonWithoutClosingLine) {
  SetLesson({"chat chien", "souris rat"});
  ReadWordPairs(ctx);
  EXPECT_EQ(ctx.engine.pairs->count, 2);
  // With no "*" to stop at, the cursor ends one past the last of the two lines.
  EXPECT_EQ(ctx.lesson.lineCursor, 3);
  SetLesson({"chat", "souris"});
  ReadPresetLists(ctx);
  EXPECT_EQ(ctx.engine.candidates->List(1), (std::vector<std::string>{"chat", "souris"}));
}

TEST_F(Readers, WordLinesAreWholeTrimmedLines) {
  SetLesson({"  pomme de terre ", "", "un-mot-bien-trop-long-pour-tenir", "*", "&Z"});
  // The old entry shows that the reader replaces the vector's content instead of adding to it.
  std::vector<std::string> words{"ancien"};
  ReadWordLines(ctx, words);
  // Inner blanks are kept, and a line is cut to 20 characters.
  EXPECT_EQ(words, (std::vector<std::string>{"pomme de terre", "un-mot-bien-trop-lon"}));
  // Reading word lines sets the pair count too, here to the two words kept.
  EXPECT_EQ(ctx.engine.pairs->count, 2);
  EXPECT_EQ(ctx.lesson.lineCursor, 4);
}

TEST(NumberLine, OneOrTwoDigitsWithBlanksAround) {
  struct Case {
    std::string line;
    std::optional<int> value;
  };
  // An empty optional means "not a number", which keeps a blank line apart from a real "0". Three
  // digits are refused, not cut to two.
  const Case cases[] = {{"12", 12},
                        {"  7", 7},
                        {"7  ", 7},
                        {" 12  ", 12},
                        {"0", 0},
                        {"99", 99},
                        {"07", 7},
                        {"100", std::nullopt},
                        {"7a", {}},
                        {"", std::nullopt},
                        {"   ", std::nullopt},
                        {"-1", std::nullopt},
                        {"+3", {}},
                        {"a7", std::nullopt},
                        {"1 2", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseNumberLine(c.line), c.value) << '"' << c.line << '"';
}

TEST(NumberLine, FlagsInEitherCase) {
  EXPECT_EQ(ParseFlagLine("O"), 'O');
  EXPECT_EQ(ParseFlagLine("o"), 'O');
  EXPECT_EQ(ParseFlagLine("n"), 'N');
  EXPECT_EQ(ParseFlagLine("Non"), 'N');
  EXPECT_EQ(ParseFlagLine(""), ' ');
  // An unknown letter is still returned, in upper case; IsKnownFlag is what rejects it.
  EXPECT_EQ(ParseFlagLine("x"), 'X');
  EXPECT_FALSE(IsKnownFlag('X'));
  EXPECT_TRUE(IsKnownFlag('N'));
}

// The routines take what the list builder read, and the cursor passes the
// same lines; a directive the list does not hold is read by the same reader.
TEST_F(Readers, RoutinesTakeTheParametersTheListRead) {
  SetLesson({"*", "&K", " 12 ", "n", "o", "suite", "&Z"}, 3);
  BuildExerciseList(ctx.lesson.lesson, ctx.lesson.exercises);
  const ExerciseParameters read = TakeParameters(ctx);
  EXPECT_EQ(read.number, 12);
  EXPECT_EQ(read.flags, "NO");
  EXPECT_EQ(ctx.lesson.lineCursor, 6);
  ctx.lesson.exercises.count = 0;
  ctx.lesson.lineCursor = 3;
  const ExerciseParameters again = TakeParameters(ctx);
  EXPECT_EQ(again.number, 12);
  EXPECT_EQ(again.flags, "NO");
  EXPECT_EQ(ctx.lesson.lineCursor, 6);
}

TEST_F(Readers, CandidatesPerBlockInOrderOfFirstAppearance) {
  SetLesson({"[Un]", "Le chat et le chien. Le chat dort.", "[Deux]", "Une souris.", "*", "&Z"});
  FillWordTable(ctx);
  // The 3 is the shortest length kept: "Le", "et" and the full stops drop out, and the second
  // "chat" adds nothing. With 1, below, even "." is a candidate, and the lists are rebuilt, not
  // extended.
  CollectCandidates(ctx, 3);
  EXPECT_EQ(ctx.engine.candidates->List(1), (std::vector<std::string>{"chat", "chien", "dort"}));
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"Une", "souris"}));
  CollectCandidates(ctx, 1);
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"Une", "souris", "."}));
}

TEST_F(Readers, CandidateListHoldsAHundredWords) {
  std::vector<std::string> lines;
  std::string l;
  for (int i = 1; i <= 120; ++i) {
    l += "mot" + std::to_string(i) + (i % 10 == 0 ? ". " : " ");
    if (l.size() > 60) {
      // A line is flushed once it passes 60 characters, so it has at most 60 + 8 = 68 and the
      // unsigned 77 - size can't wrap around.
      lines.push_back(l + std::string(77 - l.size(), ' '));
      l.clear();
    }
  }
  lines.push_back(l);
  lines.push_back("*");
  SetLesson(lines);
  FillWordTable(ctx);
  CollectCandidates(ctx, 3);
  const auto& list = ctx.engine.candidates->List(1);
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list.back(), "mot100");
}

TEST_F(Readers, PresetListsOneGroupPerBlock) {
  SetLesson({"chat chien", "*", "souris", "*", "*", "&Z"});
  ReadPresetLists(ctx);
  EXPECT_EQ(ctx.engine.candidates->List(1), (std::vector<std::string>{"chat", "chien"}));
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"souris"}));
  EXPECT_TRUE(ctx.engine.candidates->List(3).empty());
  EXPECT_EQ(ctx.lesson.lineCursor, 6);
}

TEST_F(Readers, PresetListsEndAtTheNextDirective) {
  // Here commas and hyphens do separate words, unlike in word pairs, and a repeated word is kept
  // once. Empty lines neither close a group nor end the lists.
  SetLesson({"chat, chat", "", "  chien-loup ", "*", "", "souris", "*", "&EAUTRE", "0", "x", "*"});
  ReadPresetLists(ctx);
  EXPECT_EQ(ctx.engine.candidates->List(1), (std::vector<std::string>{"chat", "chien", "loup"}));
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"souris"}));
  EXPECT_EQ(ctx.lesson.lineCursor, 8);  // on the next directive, which the runner reads
}

TEST_F(Readers, PresetGroupsBeyondTheBlockCapacityAreNotKept) {
  ctx.settings.blockCapacity = 2;
  SetLesson({"a", "*", "b", "*", "c", "*", "d", "*", "*", "&Z"});
  ReadPresetLists(ctx);
  EXPECT_EQ(ctx.engine.candidates->List(1), (std::vector<std::string>{"a"}));
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(ctx.engine.candidates->List(3).empty());
  EXPECT_EQ(ctx.lesson.lineCursor, 10);
}

TEST_F(Readers, FullPresetListKeepsTheNextGroupWithTheNextBlock) {
  std::vector<std::string> lines;
  // Eleven lines give w1 to w105, and "encore" is a 106th word. The six beyond 100 must be dropped
  // up to their "*"; if they spilled over, "second" would no longer stand alone in list 2.
  for (int i = 1; i <= 105; i += 10) {
    std::string l;
    for (int j = i; j < i + 10 && j <= 105; ++j) l += "w" + std::to_string(j) + " ";
    lines.push_back(l);
  }
  for (const char* l : {"encore", "*", "second", "*", "*", "&Z"}) lines.push_back(l);
  SetLesson(lines);
  ReadPresetLists(ctx);
  ASSERT_EQ(ctx.engine.candidates->List(1).size(), 100u);
  EXPECT_EQ(ctx.engine.candidates->List(1).back(), "w100");
  EXPECT_EQ(ctx.engine.candidates->List(2), (std::vector<std::string>{"second"}));
}

TEST(ErrorToneTest, FallingToneThenSilence) {
  ScriptedPlatform p{Script()};
  Context ctx(p);
  ErrorTone(ctx);
  const auto& t = p.Tones();
  // Thirteen pitches and a closing 0 Hz. Only the ends are checked: 500 to 260 Hz over twelve
  // steps averages 20 Hz down, and 15 to 27 ms averages 1 ms longer, per step.
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(t[0].hertz, 500);
  EXPECT_EQ(t[12].hertz, 260);
  EXPECT_EQ(t[13].hertz, 0);
  EXPECT_EQ(t[1].atMs - t[0].atMs, 15);    // 500 Hz for 15 ms
  EXPECT_EQ(t[13].atMs - t[12].atMs, 27);  // 260 Hz for 27 ms

  ScriptedPlatform quiet{Script()};
  Context silent(quiet);
  silent.settings.silentMode = true;
  ErrorTone(silent);
  EXPECT_TRUE(quiet.Tones().empty());
}

}  // namespace
}  // namespace ombi
