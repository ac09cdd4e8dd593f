/*
 * Checks the best scores of a lesson: when a student's total earns a place, what the table on the
 * screen shows, and which bytes end up in the score file. Most tests write the file with Line and
 * EntryText, let the fixture leave a lesson with scripted keys, then compare the file and the
 * screen. File lines have a fixed size, so a field that shifts shows up as a difference. The last
 * test updates the file directly from two processes at once.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shared/classroom/BestScores.h"
#include "student/StudentContext.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::StudentDirTest;
namespace fs = std::filesystem;

// Cuts as well as fills: a text longer than w loses its end, so the fields behind it keep their
// places.
std::string Pad(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}

// An entry takes 24 bytes: name 8, class 3, date 8 and the total right aligned in 5. A total above
// 99999 would widen the last field and push the following entries out of place.
std::string EntryText(const std::string& name, const std::string& cls, const std::string& date,
                      int total) {
  char t[8];
  std::snprintf(t, sizeof t, "%5d", total);
  return Pad(name, 8) + Pad(cls, 3) + Pad(date, 8) + t;
}

// A place of the table on the screen.
std::string Row(const std::string& name, const std::string& cls, const std::string& total,
                const std::string& date) {
  // 1 + 8 + 3 + 3 + 10 + 5 + 10 + 8 + 1 = 49 cells, the width the tests read from column 17. Total
  // and date are not padded here, so they have to be passed 5 and 8 characters long.
  return " " + Pad(name, 8) + "   " + Pad(cls, 3) + std::string(10, ' ') + total +
         std::string(10, ' ') + date + " ";
}

// A line of the file with the given entries and empty ones after them.
std::string Line(const std::string& lesson, const std::vector<std::string>& entries) {
  // The lesson name takes 8 bytes and ten entries of 24 take 240; two blanks, the # and the line
  // end bring the line to 253. The resize would silently drop an eleventh entry.
  std::string s = Pad(lesson, 8);
  for (const auto& e : entries) s += e;
  s.resize(8 + 240, ' ');
  return s + "  #\r\n";
}

// Plays the end of a lesson: Leave fills the lesson and the record by hand and calls
// UpdateBestScores, so the total is a + b. The scores have to be put in the record's lesson that
// currentRecord selects, here 3.
class BestScores : public StudentDirTest {
 protected:
  // DUPONT leaves FABLE with two exercises scored a and b.
  std::unique_ptr<ScriptedPlatform> Leave(Script script, int a, int b, bool viewer = false) {
    return Run(std::move(script), [&](StudentContext& ctx) {
      ctx.student.viewerMode = viewer;
      ctx.student.name = "DUPONT";
      ctx.student.lessonName = "FABLE";
      ctx.student.currentRecord = 3;
      ctx.lesson.exercises.count = 2;
      ctx.lesson.exercises.Entry(1).code = "A";
      ctx.lesson.exercises.Entry(2).code = "B";
      ctx.student.record.Lesson(3).Slot(1) = {.code = "A", .score = static_cast<int16_t>(a)};
      ctx.student.record.Lesson(3).Slot(2) = {.code = "B", .score = static_cast<int16_t>(b)};
      // Counted by mistake, this slot would turn a total of 500 into 1499.
      ctx.student.record.Lesson(3).Slot(3).score = 999;  // not an exercise of the lesson
      UpdateBestScores(ctx, ctx.student);
    });
  }
  static const std::string kToday;
};
const std::string BestScores::kToday = " 5. 3.26";

TEST(ScoreFields, DatesAndTotals) {
  EXPECT_EQ(ScoreDate({1994, 3, 5}), " 5. 3.94");
  EXPECT_EQ(ScoreDate({2005, 12, 25}), "25.12.05");
  EXPECT_EQ(ScoreTotal("  998"), 998);
  EXPECT_EQ(ScoreTotal("     "), 0);
  // A field with a stray letter counts as 0, like a blank one, and does not yield the 9 in front.
  EXPECT_EQ(ScoreTotal(" 9x8 "), 0);
  // 8 + 240 + 3, without the two bytes of the line end.
  EXPECT_EQ(NewScoreLine("FABLE").size(), 251u);
  EXPECT_EQ(ReadScoreEntry("FABLE   DUPONT", 1).name, "DUPONT  ");  // a short line
}

TEST_F(BestScores, ATotalOfZeroShowsNothingAndWritesNothing) {
  auto p = Leave(Script(), 0, 0);
  EXPECT_FALSE(fs::exists(kScoreFileName));
  // The script is empty, so waiting for a key would have used it up: no prompt was shown.
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_FALSE(p->Current().Contains("MEILLEURS SCORES"));
}

TEST_F(BestScores, TheFirstEntryTypesTheClassAndAppendsALine) {
  // Another lesson's line stands first, so the new one has to be added behind it without changing
  // a byte.
  const std::string other = Line("CONTE", {EntryText("MARTIN", "6A", " 1. 1.26", 40)});
  WriteBytes(kScoreFileName, other);
  auto p =
      Leave(Script().Snap("class").Type("4a").Key("Enter").Snap("table").Key("Enter"), 300, 200);
  const auto& ask = p->Snapshots().at(0);
  EXPECT_TRUE(ask.Contains("Bravo ! Votre classe :"));
  EXPECT_TRUE(ask.Contains("MEILLEURS SCORES :"));
  const auto& table = p->Snapshots().at(1);
  // The total is 300 + 200, and the class keeps its small letter as typed.
  EXPECT_EQ(table.Text(17, 8, 49), Row("DUPONT", "4a", "  500", " 5. 3.26"));
  EXPECT_EQ(table.Text(17, 20, 10), "          ");  // the table changed: no extra line
  const std::string file = ReadBytes(kScoreFileName);
  ASSERT_EQ(file.size(), 2 * kScoreLineSize);
  EXPECT_EQ(file.substr(0, 253), other);
  EXPECT_EQ(file.substr(253), Line("FABLE", {EntryText("DUPONT", "4a", kToday, 500)}));
}

TEST_F(BestScores, ABetterOldTotalLeavesTheFileUnchanged) {
  // The old 900 beats today's 300 + 200. DUPONT is stored second but shown first, because the
  // screen sorts by total and the file does not.
  const std::string before = Line("FABLE", {EntryText("MARTIN", "6A", " 1. 1.26", 400),
                                            EntryText("DUPONT", "5B", " 2. 2.26", 900)});
  WriteBytes(kScoreFileName, before);
  auto p = Leave(Script().Snap("table").Key("Enter"), 300, 200);
  EXPECT_EQ(ReadBytes(kScoreFileName), before);
  const auto& t = p->Snapshots().at(0);
  EXPECT_FALSE(t.Contains("Bravo"));
  EXPECT_EQ(t.Text(17, 8, 49), Row("DUPONT", "5B", "  900", " 2. 2.26"));
  EXPECT_EQ(t.Text(17, 9, 49), Row("MARTIN", "6A", "  400", " 1. 1.26"));
  EXPECT_NE(t.Attr(18, 8), t.Attr(18, 9));  // the student's own entry is highlighted
  // Today's total stands under the table, without a class, because the student's place above still
  // shows the older 900.
  EXPECT_EQ(t.Text(17, 20, 49), Row("DUPONT", "", "  500", " 5. 3.26"));
  EXPECT_EQ(t.Attr(18, 20), t.Attr(18, 8));
}

// The newcomer's place cannot be written (a full disk): after "Erreur en
// écriture ..." the table is shown as the file keeps it, with the student's
// total under it, not in a place.
TEST_F(BestScores, APlaceThatCannotBeWrittenIsNotClaimed) {
  const std::string before = Line("FABLE", {EntryText("MARTIN", "6A", " 1. 1.26", 400)});
  WriteBytes(kScoreFileName, before);
  // Starts as true, so that a run that never reaches the update fails as well.
  bool kept = true;
  auto p =
      Run(Script().Type("4a").Key("Enter").Snap("error").Key("Enter").Snap("table").Key("Enter"),
          [&](StudentContext& ctx) {
            ctx.student.name = "DUPONT";
            ctx.student.lessonName = "FABLE";
            ctx.lesson.exercises.count = 1;
            ctx.lesson.exercises.Entry(1).code = "A";
            ctx.student.record.Lesson(1).Slot(1) = {.code = "A", .score = 500};
            const support::FileSizeLimit full(100);  // less than a line
            kept = UpdateBestScores(ctx, ctx.student);
          });
  EXPECT_FALSE(kept);
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_TRUE(support::SnapshotOf(*p, "error").Contains("Erreur en écriture ..."));
  const Snapshot& t = support::SnapshotOf(*p, "table");
  EXPECT_EQ(t.Text(17, 8, 49), Row("MARTIN", "6A", "  400", " 1. 1.26"));
  // Had the 500 been given a place, it would stand in row 8 and push MARTIN down to this row.
  EXPECT_EQ(t.Text(17, 9, 49), std::string(49, ' '));
  EXPECT_EQ(t.Text(17, 20, 49), Row("DUPONT", "", "  500", " 5. 3.26"));
  EXPECT_EQ(ReadBytes(kScoreFileName), before);
}

TEST_F(BestScores, ALowerOldTotalIsReplacedWithoutTheClassPrompt) {
  // DUPONT stays second in the file although 500 now beats 400. The class comes from the old
  // entry, which is why it is not asked; the date and total are renewed.
  WriteBytes(kScoreFileName, Line("FABLE", {EntryText("MARTIN", "6A", " 1. 1.26", 400),
                                            EntryText("DUPONT", "5B", " 2. 2.26", 300)}));
  auto p = Leave(Script().Key("Enter"), 300, 200);
  EXPECT_FALSE(p->ScriptUsedUp());  // one Enter was enough: no class was asked
  EXPECT_EQ(ReadBytes(kScoreFileName), Line("FABLE", {EntryText("MARTIN", "6A", " 1. 1.26", 400),
                                                      EntryText("DUPONT", "5B", kToday, 500)}));
}

TEST_F(BestScores, AFullTableTakesANewcomerAtFiveHundredInPlaceSix) {
  // Totals 950 down to 50, stored out of order.
  std::vector<std::string> entries;
  for (int t : {550, 950, 50, 850, 750, 650, 450, 350, 250, 150})
    entries.push_back(EntryText("E" + std::to_string(t), "1A", " 1. 1.26", t));
  WriteBytes(kScoreFileName, Line("FABLE", entries));
  auto p = Leave(Script().Type("3C").Key("Enter").Snap("table").Key("Enter"), 250, 250);
  const auto& t = p->Snapshots().at(0);
  // Five totals, 950 to 550, are above 500, so the newcomer is sixth. The first place is row 8,
  // hence row 13 for the sixth and row 17 for the tenth, now 150.
  EXPECT_EQ(t.Text(18, 12, 6), "E550  ");
  EXPECT_EQ(t.Text(18, 13, 6), "DUPONT");
  EXPECT_EQ(t.Text(18, 14, 6), "E450  ");
  EXPECT_EQ(t.Text(18, 17, 6), "E150  ");
  EXPECT_FALSE(t.Contains("E50 "));
  // The newcomer takes over the bytes of the lowest entry, the 50 stored third; the other nine are
  // not moved.
  entries[2] = EntryText("DUPONT", "3C", kToday, 500);
  EXPECT_EQ(ReadBytes(kScoreFileName), Line("FABLE", entries));
}

TEST_F(BestScores, EqualTotalsShowInTheOrderOfTheirEntries) {
  WriteBytes(kScoreFileName,
             Line("FABLE", {EntryText("ZOE", "", "", 700), EntryText("ALI", "", "", 800),
                            EntryText("BOB", "", "", 700)}));
  auto p = Leave(Script().Type("2").Key("Enter").Snap("table").Key("Enter"), 100, 0);
  const auto& t = p->Snapshots().at(0);
  // ALI leads with 800. ZOE and BOB tie at 700, and ZOE comes first as entry 1 against entry 3.
  EXPECT_EQ(t.Text(18, 8, 3), "ALI");
  EXPECT_EQ(t.Text(18, 9, 3), "ZOE");
  EXPECT_EQ(t.Text(18, 10, 3), "BOB");
  EXPECT_EQ(t.Text(18, 11, 6), "DUPONT");
  // With three entries taken, the newcomer goes into the first free one, the fourth.
  EXPECT_EQ(ReadScoreEntry(ReadBytes(kScoreFileName), 4).name, "DUPONT  ");
}

TEST_F(BestScores, AShortLineIsMendedWithoutTouchingItsNeighbour) {
  const std::string next = Line("CONTE", {EntryText("MARTIN", "6A", " 1. 1.26", 40)});
  // The first line is 8 + 24 + 2 = 34 bytes long and has to grow to 253. Written over in place, it
  // would destroy the next 219 bytes, which belong to CONTE.
  WriteBytes(kScoreFileName, "FABLE   DUPONT  5B  2. 2.26  100\r\n" + next);
  Leave(Script().Key("Enter"), 300, 200);
  EXPECT_EQ(ReadBytes(kScoreFileName),
            Line("FABLE", {EntryText("DUPONT", "5B", kToday, 500)}) + next);
}

TEST_F(BestScores, ViewerModeChangesNothing) {
  // The same scores earn a place in the other tests, so it is viewer mode that keeps the file from
  // being made.
  auto p = Leave(Script(), 300, 200, true);
  EXPECT_FALSE(fs::exists(kScoreFileName));
  EXPECT_FALSE(p->ScriptUsedUp());
}

// Both processes go through the same 40 lesson names, so they compete for the same lines. If
// reading and writing back were not one guarded step, one process could overwrite the other's
// entry.
TEST_F(BestScores, TwoProcessesUpdatingAtOnceBothKeepTheirEntries) {
  constexpr int kLessons = 40;
  auto work = [](const char* name, int total) {
    for (int i = 0; i < kLessons; ++i)
      CommitBestScore(kScoreFileName, "L" + std::to_string(i), name, "4A", total, "x", true);
  };
  std::vector<pid_t> kids;
  for (int c = 0; c < 2; ++c) {
    // The child leaves through _exit, so that it does not run the test program's clean-up or flush
    // output buffers copied by the fork.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      work(c == 0 ? "ALICE" : "BRUNO", 100 + c);
      ::_exit(0);
    }
    kids.push_back(pid);
  }
  for (pid_t pid : kids) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string file = ReadBytes(kScoreFileName);
  // 40 lines, not 80: the process that comes second to a lesson has to find the line the first one
  // added.
  ASSERT_EQ(file.size(), kLessons * kScoreLineSize);
  for (int i = 0; i < kLessons; ++i) {
    const std::string line = file.substr(i * kScoreLineSize, kScoreLineSize);
    bool alice = false, bruno = false;
    // Which process came first can differ from lesson to lesson, so the whole line is searched,
    // not a fixed entry.
    for (int k = 1; k <= kScoreEntries; ++k) {
      alice |= ReadScoreEntry(line, k).name == "ALICE   ";
      bruno |= ReadScoreEntry(line, k).name == "BRUNO   ";
    }
    EXPECT_TRUE(alice && bruno) << line;
  }
}

}  // namespace
}  // namespace ombi
