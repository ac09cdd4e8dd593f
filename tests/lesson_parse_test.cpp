/*
 * Feeds whole lesson bodies to ParseLessonBody and compares the lines it leaves with the expected
 * ones. Most cases pass a start of 0, which leaves bytes unscrambled, so their bodies stand in
 * clear. Where a long physical line is first cut into records, the expected lines come from
 * WrapRecord itself: those cases pin where a record ends, while the shorter ones pin the wrapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/lesson/LessonParse.h"
#include "shared/lesson/Scramble.h"

namespace ombi {
namespace {

// Only the first lineCount entries hold text; line n of the lesson is at index n - 1.
std::vector<std::string> Lines(const LessonText& t) {
  return std::vector<std::string>(t.lines.begin(), t.lines.begin() + t.lineCount);
}

std::vector<std::string> ParsePlain(const std::string& body) {
  return Lines(ParseLessonBody(body, 0));
}

// n characters: words of four letters and a blank.
std::string Words(std::size_t n) {
  std::string s;
  while (s.size() < n) s += (s.size() % 5 == 4) ? ' ' : 'a';
  return s;
}

TEST(LessonParse, LineOf78StaysWhole) {
  const std::string l = Words(78);
  EXPECT_EQ(ParsePlain(l + "\r\n"), std::vector<std::string>{l});
}

TEST(LessonParse, LineOf79IsCutAtItsLastBlank) {
  const std::string l = Words(79);  // blanks at positions 5, 10, ... 75
  // Index 74 is position 75. The blank cut at is dropped, leaving 74 and 4 characters.
  ASSERT_EQ(l[74], ' ');
  EXPECT_EQ(ParsePlain(l + "\r\n"), (std::vector<std::string>{l.substr(0, 74), l.substr(75)}));
}

TEST(LessonParse, BlankBefore40DoesNotCount) {
  // 91 characters: with no blank far enough along, the cut falls after 39 and drops nothing; the
  // other 52 fit on one line.
  std::string l = std::string(30, 'x') + " " + std::string(60, 'y');  // blank at 31
  EXPECT_EQ(ParsePlain(l), (std::vector<std::string>{l.substr(0, 39), l.substr(39)}));
}

TEST(LessonParse, LongLineWithoutBlankKeepsEveryCharacter) {
  std::string l;
  for (int i = 0; i < 120; ++i) l += static_cast<char>('a' + i % 26);
  const auto lines = ParsePlain(l + "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 39u);
  EXPECT_EQ(lines[1].size(), 39u);
  // 120 - 39 - 39 = 42, which is within 78 and so is not cut again.
  EXPECT_EQ(lines[2].size(), 42u);
  EXPECT_EQ(lines[0] + lines[1] + lines[2], l);
}

TEST(LessonParse, EndsOfLines) {
  struct Case {
    std::string body;
    std::vector<std::string> lines;
  } cases[] = {
      {"un\r\n\r\ndeux\r\n", {"un", "", "deux"}},  // empty line
      {"un\r\ndeux", {"un", "deux"}},              // last line without CR LF
      {"un\r\ndeux\r\n", {"un", "deux"}},
      {"", {}},                       // empty body
      {"sans fin", {"sans fin"}},     // no CR at all
      {"un\r", {"un"}},               // last byte a CR
      {"un\rdeux\r", {"un", "eux"}},  // the byte after a CR is dropped unseen
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePlain(c.body), c.lines) << c.body;
}

TEST(LessonParse, ScrambledBodyReadsLikePlain) {
  const std::string plain = "Le chat\r\n\r\nUne ligne, deux.\r\n";
  const uint16_t start = 0x4F4D;
  // Both calls need the same start, because each byte's key comes from a counter that runs on from
  // it.
  EXPECT_EQ(Lines(ParseLessonBody(ScrambleBytes(plain, start), start)), ParsePlain(plain));
}

TEST(LessonParse, PhysicalLineOver250IsCutIntoRecords) {
  // 210 letters, a comma, then 60 more: the record ends after the comma
  // (past 200), and each record starts its own line.
  const std::string first = std::string(210, 'a') + ",";
  const std::string second = std::string(60, 'z');
  LessonParseReport report;
  const LessonText t = ParseLessonBody(first + second + "\r\nfin\r\n", 0, &report);
  std::vector<std::string> expected;
  WrapRecord(first, expected);
  expected.push_back(second);
  expected.push_back("fin");
  EXPECT_EQ(Lines(t), expected);
  EXPECT_EQ(report.wrappedSourceLines, std::vector<int>{1});
  EXPECT_EQ(report.sourceLine.back(), 2);
}

TEST(LessonParse, FirstBlankPast200EndsTheRecord) {
  // Position 200 is a blank too, yet the record runs on to 205: the limit must be passed first.
  // The ending blank stays in the record.
  const std::string l = Words(260);  // blanks every five characters
  std::vector<std::string> expected;
  WrapRecord(l.substr(0, 205), expected);  // up to the blank at 205
  WrapRecord(l.substr(205), expected);
  EXPECT_EQ(ParsePlain(l), expected);
}

TEST(LessonParse, RecordStopsAt251WithoutBlankOrComma) {
  const std::string l(300, 'q');
  std::vector<std::string> expected;
  WrapRecord(l.substr(0, 251), expected);
  WrapRecord(l.substr(251), expected);
  EXPECT_EQ(ParsePlain(l), expected);
}

TEST(LessonParse, KeepsTheFirst400LinesAndReportsTheRest) {
  std::string body;
  for (int i = 1; i <= 403; ++i) body += "ligne " + std::to_string(i) + "\r\n";
  LessonParseReport report;
  const LessonText t = ParseLessonBody(body, 0, &report);
  EXPECT_EQ(t.lineCount, 400);
  EXPECT_EQ(t.Line(400), "ligne 400");
  EXPECT_EQ(report.droppedLines, 3);
  EXPECT_EQ(report.firstDroppedSourceLine, 401);
}

TEST(LessonParse, SignatureLine) {
  SignatureLine s = ReadSignatureLine("OMBI\r\nbody");
  EXPECT_EQ(s.text, "OMBI");
  // Four letters, the CR and the byte after it make 6; shorter data stops bodyStart at its own
  // length.
  EXPECT_EQ(s.bodyStart, 6u);
  s = ReadSignatureLine("OMBI\r");  // nothing after the CR
  EXPECT_EQ(s.text, "OMBI");
  EXPECT_EQ(s.bodyStart, 5u);
  s = ReadSignatureLine("OMBI");  // no CR
  EXPECT_EQ(s.text, "OMBI");
  EXPECT_EQ(s.bodyStart, 4u);
}

}  // namespace
}  // namespace ombi
