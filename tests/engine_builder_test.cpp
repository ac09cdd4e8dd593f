/*
 * Checks how lesson lines become the word table: ReadTextLine returns one line at a time, with a
 * line-end mark or a title's line break added, and FillWordTable sorts the words into blocks,
 * sentences and dictionary codes. Both work on a shared Context, whose line cursor and title flag
 * carry over from one call to the next, so a lesson has to be set before anything is read. Limits
 * that are exceeded come back as line numbers in a BuildReport. BuildWordTable, run last in a
 * scene of its own, ends the program instead when there are too many titles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/engine/ReadTextLine.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/text/TextStrings.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

// Lines count from 1, and the cursor names the next line to read. Without the reset, a second
// lesson in the same Context would be read from where the first one stopped.
void SetLesson(Context& ctx, const std::vector<std::string>& lines) {
  ctx.lesson.lesson = support::LessonOf(lines);
  ctx.lesson.lineCursor = 1;
}

// Builds the table from line 1 of a lesson made of the lines.
BuildReport Build(Context& ctx, const std::vector<std::string>& lines) {
  SetLesson(ctx, lines);
  // FillWordTable returns even when a limit is exceeded, which lets the tests look at both the
  // report and the table.
  return FillWordTable(ctx);
}

// The words of sentence s of block b, each through the dictionary.
std::vector<std::string> Words(const Context& ctx, int b, int s) {
  const WordTable& t = ctx.text.table;
  const CodedSentence& cs = t.blocks[b].sentences[s];
  std::vector<std::string> out;
  // Codes start at slot 1 but the result starts at 0, so word 99 of a sentence is found at index
  // 98.
  for (int j = 1; j <= cs.wordCount; ++j) out.push_back(t.dictionary.Word(cs.codes[j]));
  return out;
}

std::string BlockText(const Context& ctx, int b) {
  return BlockToText(ctx.text.table.blocks[b], ctx.text.table.dictionary);
}

// The platform is declared before the context because members are built in that order and the
// context is constructed from it. The two aliases below give one fixture two suite names.
struct Fixture : ::testing::Test {
  ScriptedPlatform platform{Script()};
  Context ctx{platform};
};

using BuildTable = Fixture;
using ReadLine = Fixture;

TEST_F(ReadLine, MarksALineEndWhereTheNextWordWouldHaveFitted) {
  SetLesson(ctx, {"Il pleut.", "Le vent souffle.", std::string(76, 'a'), "et", "fin", "*"});
  EXPECT_EQ(ReadTextLine(ctx), std::string("Il pleut.") + kLineEndMark);
  EXPECT_EQ(ctx.lesson.lineCursor, 2);
  // The next line's first word (76 letters) would not have fitted.
  EXPECT_EQ(ReadTextLine(ctx), "Le vent souffle.");
  // 76 + 2 + 1 is not below 78: the line end only wraps.
  EXPECT_EQ(ReadTextLine(ctx), std::string(76, 'a'));
  // Read only to move the cursor past "et".
  ReadTextLine(ctx);
  // Before the "*" line nothing is marked.
  EXPECT_EQ(ReadTextLine(ctx), "fin");
  EXPECT_EQ(ReadTextLine(ctx), "*");
}

// The limit from both sides: a line is marked when its length, the next word's length and one
// space add up to less than 78. 76 + 1 + 1 is 78, so no mark; 75 + 1 + 1 is 77, so a mark.
TEST_F(ReadLine, SeventySixCharactersBeforeAOneLetterWordAreNotMarked) {
  SetLesson(ctx, {std::string(76, 'b'), "a b", std::string(75, 'c'), "a b", "*"});
  EXPECT_EQ(ReadTextLine(ctx), std::string(76, 'b'));
  ReadTextLine(ctx);
  EXPECT_EQ(ReadTextLine(ctx), std::string(75, 'c') + kLineEndMark);
}

// By length alone both lines would be marked, so these are exceptions to the fitting rule.
TEST_F(ReadLine, NoMarkBeforeAnEmptyLineOrATitle) {
  SetLesson(ctx, {"Un.", "", "Deux.", "[Titre]", "*"});
  EXPECT_EQ(ReadTextLine(ctx), "Un.");
  ReadTextLine(ctx);
  EXPECT_EQ(ReadTextLine(ctx), "Deux.");
}

// The title flag is what makes "et" a title line, as it has no bracket of its own. The line with
// the closing bracket clears the flag and follows the ordinary marking rule again.
TEST_F(ReadLine, TitleLinesGetCarriageReturnAndLineFeed) {
  SetLesson(ctx, {"[Le loup", "et", "l'agneau]", "Il dit.", "*"});
  EXPECT_EQ(ReadTextLine(ctx), "[Le loup\r\n");
  EXPECT_TRUE(ctx.engine.inTitle);
  EXPECT_EQ(ReadTextLine(ctx), "et\r\n");
  EXPECT_EQ(ReadTextLine(ctx), std::string("l'agneau]") + kLineEndMark);
  EXPECT_FALSE(ctx.engine.inTitle);
}

TEST_F(BuildTable, TextWithoutTitleIsOneBlockWithEmptyTitle) {
  const BuildReport r = Build(ctx, {Cp("Le chat dort. Il rêve !"), "*", "&Z"});
  const WordTable& t = ctx.text.table;
  EXPECT_EQ(t.blockCount, 1);
  EXPECT_EQ(t.titles[1], "");
  ASSERT_EQ(t.blocks[1].sentenceCount, 2);
  EXPECT_EQ(Words(ctx, 1, 1), (std::vector<std::string>{"Le", "chat", "dort", "."}));
  EXPECT_EQ(Words(ctx, 1, 2), (std::vector<std::string>{"Il", Cp("rêve"), "!"}));
  // The builder stops at the "*" line and leaves the cursor after it.
  EXPECT_EQ(ctx.lesson.lineCursor, 3);
  // Each field holds the line where its limit was first exceeded, or 0, so a zero sum means that
  // none was.
  EXPECT_EQ(r.tooManyBlocksLine + r.tooManyTokensLine + r.longSentenceLine + r.longBlockLine, 0);
}

TEST_F(BuildTable, TitlesOpenBlocksAndWordsBeforeTheFirstAreDropped) {
  Build(ctx, {"Avant le titre.", "[Le loup", "et", "l'agneau] La raison.", "Du plus fort.",
              "[Suite]", "Est toujours la meilleure.", "*", "&Z"});
  const WordTable& t = ctx.text.table;
  ASSERT_EQ(t.blockCount, 2);
  // The brackets are removed, while the line breaks added by ReadTextLine stay between the title's
  // lines.
  EXPECT_EQ(t.titles[1], "Le loup\r\net\r\nl'agneau");
  EXPECT_EQ(t.titles[2], "Suite");
  EXPECT_EQ(BlockText(ctx, 1), "La raison. Du plus fort. ");
  EXPECT_EQ(BlockText(ctx, 2), "Est toujours la meilleure. ");
}

TEST_F(BuildTable, LineEndMarkBecomesTheEmptyToken) {
  Build(ctx, {"Il pleut.", "Le vent.", "*", "&Z"});
  // The mark follows the full stop, so it opens the next sentence.
  EXPECT_EQ(Words(ctx, 1, 1), (std::vector<std::string>{"Il", "pleut", "."}));
  // The empty token takes a slot like a word, so this sentence counts four.
  EXPECT_EQ(Words(ctx, 1, 2), (std::vector<std::string>{"", "Le", "vent", "."}));
}

// Slots 1 to 99 fill normally, then each further word overwrites slot 100, which ends up with
// w120. The lines are padded to 77 characters because line-end marks would take slots too and
// shift the count.
TEST_F(BuildTable, LongSentenceKeepsNinetyNineWordsAndTheLast) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 120; i += 10) {
    std::string l;
    for (int j = i; j < i + 10; ++j) l += "w" + std::to_string(j) + " ";
    lines.push_back(l);
  }
  // The last line's lines wrap: no line-end marks in between.
  for (auto& l : lines) l += std::string(78 - l.size() - 1, ' ');
  lines.push_back("*");
  lines.push_back("&Z");
  const BuildReport r = Build(ctx, lines);
  const auto w = Words(ctx, 1, 1);
  ASSERT_EQ(w.size(), 100u);
  EXPECT_EQ(w[98], "w99");
  EXPECT_EQ(w[99], "w120");
  EXPECT_EQ(r.longSentenceLine, 11);  // word 101 is on line 11
}

// After the twentieth sentence a full stop no longer opens a new one, so S20 to S23 share it with
// their four stops: eight tokens.
TEST_F(BuildTable, TwentiethSentenceTakesTheRest) {
  std::string l;
  for (int i = 1; i <= 23; ++i) l += "S" + std::to_string(i) + ". ";
  const BuildReport r = Build(ctx, {l, "*", "&Z"});
  const TextBlock& b = ctx.text.table.blocks[1];
  ASSERT_EQ(b.sentenceCount, 20);
  EXPECT_EQ(Words(ctx, 1, 19), (std::vector<std::string>{"S19", "."}));
  EXPECT_EQ(Words(ctx, 1, 20),
            (std::vector<std::string>{"S20", ".", "S21", ".", "S22", ".", "S23", "."}));
  EXPECT_EQ(r.longBlockLine, 1);
}

// The "@" discards "Un. Deux. Trois", and "quatre." is skipped as well, so "Cinq" opens sentence 1
// again. The trailing blanks keep line-end marks, and so empty tokens, out of the result.
TEST_F(BuildTable, AtSignDropsTheBlockUpToTheNextSentenceEnd) {
  Build(ctx, {"Un. Deux.                                                                    ",
              "Trois @ quatre.                                                              ",
              "Cinq.", "*", "&Z"});
  const TextBlock& b = ctx.text.table.blocks[1];
  ASSERT_EQ(b.sentenceCount, 1);
  EXPECT_EQ(Words(ctx, 1, 1), (std::vector<std::string>{"Cinq", "."}));
}

TEST_F(BuildTable, TokensPastTwoHundredFiftyFiveReadAsStars) {
  std::vector<std::string> lines;
  std::string l;
  for (int i = 1; i <= 260; ++i) {
    l += "m" + std::to_string(i) + " ";
    // A line is closed at 65 characters at most, so the unsigned padding length 78 - size - 1
    // cannot wrap below zero.
    if (l.size() > 60) {
      lines.push_back(l + std::string(78 - l.size() - 1, ' '));
      l.clear();
    }
  }
  lines.push_back(l);
  lines.push_back("*");
  lines.push_back("&Z");
  const BuildReport r = Build(ctx, lines);
  EXPECT_EQ(ctx.text.table.dictionary.count, 255);
  EXPECT_GT(r.tooManyTokensLine, 1);
  // The last two lines are "*" and "&Z", so the reported line has to be one of the text's. Word
  // 256, the first without a code, is on the last of them.
  EXPECT_LE(r.tooManyTokensLine, static_cast<int>(lines.size()) - 2);
  // Words beyond the sentence's 100 slots replace the last one; it is the 260th word's code.
  const auto w = Words(ctx, 1, 1);
  EXPECT_EQ(w.back(), "***");
}

// The "*" closes the title in place of the bracket, so the exercise after it is not swallowed. The
// title keeps its final line break, and the flag has to be cleared or the next build would start
// inside a title.
TEST_F(BuildTable, UnclosedTitleEndsWithTheMainText) {
  Build(ctx, {"[Sans fin", "Le texte.", "*", "&BREPERAGE", "chat chien", "*", "&Z"});
  const WordTable& t = ctx.text.table;
  EXPECT_EQ(t.blockCount, 1);
  EXPECT_EQ(t.titles[1], "Sans fin\r\nLe texte.\r\n");
  EXPECT_FALSE(ctx.engine.inTitle);
  EXPECT_EQ(ctx.lesson.lineCursor, 4);
  // A later build is not disturbed by the unclosed title.
  Build(ctx, {"Le chat.", "*", "&Z"});
  EXPECT_EQ(Words(ctx, 1, 1), (std::vector<std::string>{"Le", "chat", "."}));
}

// With no "*" either, only the end of the lesson can stop the title. The cursor may go one past
// the three lines, and the last line is not added to the title.
TEST_F(BuildTable, UnclosedTitleAtTheEndOfTheLessonStops) {
  Build(ctx, {"[Titre", "encore", "et encore"});
  EXPECT_EQ(ctx.text.table.titles[1], "Titre\r\nencore\r\n");
  EXPECT_LE(ctx.lesson.lineCursor, 4);
}

TEST_F(BuildTable, TitlesBeyondTheBlockCapacityAreReported) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 11; ++i) {
    lines.push_back("[T" + std::to_string(i) + "]");
    lines.push_back("Mot.");
  }
  lines.push_back("*");
  lines.push_back("&Z");
  BuildReport r = Build(ctx, lines);
  EXPECT_TRUE(r.TooManyBlocks());
  EXPECT_EQ(r.tooManyBlocksLine, 21);
  EXPECT_EQ(ctx.text.table.blockCount, 10);

  lines.erase(lines.begin() + 20, lines.begin() + 22);
  r = Build(ctx, lines);
  EXPECT_FALSE(r.TooManyBlocks());
  EXPECT_EQ(ctx.text.table.blockCount, 10);
}

TEST_F(BuildTable, RebuildStartsAfresh) {
  Build(ctx, {"[Un]", "Alpha.", "[Deux]", "Beta.", "*", "&Z"});
  Build(ctx, {"Gamma.", "*", "&Z"});
  EXPECT_EQ(ctx.text.table.blockCount, 1);
  // Only "Gamma" and the full stop: the words of the first build are gone.
  EXPECT_EQ(ctx.text.table.dictionary.count, 2);
  EXPECT_EQ(ctx.text.table.titles[1], "");
}

TEST(BuildWordTableStop, TooManyTitlesEndWithTheMemoryMessage) {
  ScriptedPlatform p{Script()};
  bool returned = false;
  support::RunScene(p, {"[Un]", "a.", "[Deux]", "b.", "[Trois]", "c.", "*", "&Z"},
                    [&](Context& ctx) {
                      // Lowered before the build, so that the third title is already one too many.
                      ctx.settings.blockCapacity = 2;
                      BuildWordTable(ctx);
                      returned = true;
                    });
  // The flag would be set if BuildWordTable came back; it stays false because the program ends
  // inside the call, with exit code 0 and the message left on the screen.
  EXPECT_FALSE(returned);
  EXPECT_TRUE(p.Exited());
  EXPECT_EQ(p.ExitCode(), 0);
  const Snapshot s = p.Current();
  EXPECT_EQ(s.Text(1, 1, 22), "Mémoire insuffisante (");
  EXPECT_EQ(s.Text(1, 2, 40), std::string(40, '_'));
}

}  // namespace
}  // namespace ombi
