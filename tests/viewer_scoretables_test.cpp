/*
 * Checks how a best scores file is read back, searched and ranked. The file tests build bytes,
 * either with the program's own line writer or by hand, save them to a temporary file and load it
 * into tables whose fixed-width fields they compare. The last two tests fill tables in memory
 * instead, to check the lookup by lesson name and the ranking of one lesson's ten entries.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/ScoreTables.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

struct Row {
  const char* name;
  const char* total;
};

// A line as the student program writes it.
std::string Line(const std::string& lesson, const std::vector<Row>& rows) {
  std::string line = NewScoreLine(lesson);
  int k = 0;
  for (const Row& r : rows) {
    ScoreEntry e;
    e.name = r.name;
    e.cls = "6A";
    e.date = " 5. 3.26";
    e.totalText = r.total;
    WriteScoreEntry(line, ++k, e);
  }
  return line + "\r\n";
}

class ScoreTablesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from sharing a file.
    path_ =
        (fs::temp_directory_path() / ("ombi_viewer_sco_" + std::to_string(::getpid()))).string();
  }
  void TearDown() override { fs::remove(path_); }
  ScoreTables Load(const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the load opens the path.
    std::ofstream(path_, std::ios::binary) << bytes;
    return LoadScoreTables(path_);
  }
  std::string path_;
};

TEST_F(ScoreTablesFile, ReadsNamesAndEntriesOfEachLine) {
  const ScoreTables t = Load(Line("FABLE", {{"MARIE", " 1812"}, {"ZOE", " 2900"}}) +
                             Line(" CONTE", {{"LEA", "  950"}}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].lesson, "FABLE");
  EXPECT_EQ(t[1].lesson, "CONTE");  // blanks around the name dropped
  EXPECT_EQ(t[0].Entry(2).name, "ZOE     ");
  EXPECT_EQ(t[0].Entry(2).cls, "6A ");
  EXPECT_EQ(t[0].Entry(2).date, " 5. 3.26");
  EXPECT_EQ(t[0].Entry(2).totalText, " 2900");
  EXPECT_EQ(t[0].Entry(3).totalText, "     ");
  EXPECT_EQ(t[1].Entry(1).name, "LEA     ");
}

TEST_F(ScoreTablesFile, MissingOrEmptyFileGivesNoTables) {
  EXPECT_TRUE(LoadScoreTables(path_ + ".absent").empty());
  EXPECT_TRUE(Load("").empty());
  EXPECT_TRUE(Load("\r\n\r\n").empty());
}

TEST_F(ScoreTablesFile, AtMostAHundredTables) {
  std::string bytes;
  for (int i = 1; i <= 105; ++i) bytes += Line("L" + std::to_string(i), {});
  const ScoreTables t = Load(bytes);
  ASSERT_EQ(t.size(), 100u);
  EXPECT_EQ(t.back().lesson, "L100");
}

TEST_F(ScoreTablesFile, LinesOfOtherLengthsAndEndings) {
  // A short line, a lone LF, a last line without its end.
  const ScoreTables t = Load("SHORT   MARIE   6A  5. 3.26 1200\nNOEND   PAUL");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].lesson, "SHORT");
  // The fields are cut by width: 8 for the lesson, 8 for the name, 3, 8, then 5 for the total,
  // which makes the 32 characters of this line.
  EXPECT_EQ(t[0].Entry(1).name, "MARIE   ");
  EXPECT_EQ(t[0].Entry(1).totalText, " 1200");
  EXPECT_EQ(t[0].Entry(2).name, "        ");
  EXPECT_EQ(t[1].lesson, "NOEND");
  EXPECT_EQ(t[1].Entry(1).name, "PAUL    ");
}

TEST_F(ScoreTablesFile, GarbageNeverGivesControlCharacters) {
  std::string bytes;
  // 7919 is odd, so any 256 steps in a row give every byte value once, line ends and other control
  // characters included.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  const ScoreTables t = Load(bytes);
  EXPECT_LE(t.size(), 100u);
  EXPECT_FALSE(t.empty());
  for (const LessonScores& s : t) {
    EXPECT_FALSE(s.lesson.empty());
    std::string all = s.lesson;
    for (const ScoreEntry& e : s.entries) {
      all += e.name + e.cls + e.date + e.totalText;
      EXPECT_EQ(e.name.size(), 8u);
      EXPECT_EQ(e.totalText.size(), 5u);
    }
    for (char c : all) EXPECT_GE(static_cast<unsigned char>(c), 32);
  }
}

TEST(FindScoreTable, ComparesNamesBlankPadded) {
  ScoreTables t(3);
  t[0].lesson = "FABLE";
  t[1].lesson = "CONTE";
  t[2].lesson = "CONTE";
  // The result counts from 1, with 0 for no match; of the two CONTE tables the first one wins.
  EXPECT_EQ(FindScoreTable(t, "CONTE"), 2);
  EXPECT_EQ(FindScoreTable(t, "FABLE   "), 1);
  EXPECT_EQ(FindScoreTable(t, "FABLES"), 0);
  EXPECT_EQ(FindScoreTable(t, ""), 0);
}

TEST(ScorePlaces, GreatestTotalFirstEqualTotalsInEntryOrder) {
  LessonScores s;
  const char* totals[] = {"  500", "     ", " 1812", "  500", "  950",
                          "     ", " 2900", "    7", "     ", "  950"};
  for (int k = 0; k < 10; ++k) s.entries[k].totalText = totals[k];
  // Places are entry numbers from 1: 2900 is entry 7, the equal 950s keep the order 5, 10, and the
  // blank entries 2, 6 and 9 are left out.
  EXPECT_EQ(ScorePlaces(s), (std::vector<int>{7, 3, 5, 10, 1, 4, 8}));
}

}  // namespace
}  // namespace ombi
