/*
 * Tests the history and totals commands of the results tool on files in a working directory made
 * for the test. Keep writes runs straight into the history database, Tool runs a command in the
 * same process and gathers its exit code and both streams, and the output is compared as exact CSV
 * text. The last test also plays a scripted student session, so that the program itself writes the
 * student file and a history run which the tool then reads.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/results/ResultsTool.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

// The code starts at -1 so that a result never filled in cannot pass for success, which is 0.
struct ToolRun {
  int code = -1;
  std::string out, err;
};

ToolRun Tool(std::vector<std::string> args) {
  std::ostringstream out, err;
  ToolRun r;
  r.code = RunResultsTool(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Adds one run to the database with the fields the tests do not vary held fixed, which is why the
// expected rows all show A, LECTURE and 999. ASSERT_TRUE needs a void function, and its failure
// leaves only Keep, not the calling test.
void Keep(const char* at, const std::string& student, const char* lesson, int exercise, int passage,
          int score, int seconds) {
  HistoryRun run;
  run.at = at;
  run.student = student;
  run.lesson = lesson;
  run.exercise = exercise;
  run.code = "A";
  run.title = "LECTURE";
  run.passage = passage;
  run.score = score;
  run.seconds = seconds;
  run.items = 999;
  std::string problem;
  ASSERT_TRUE(AppendHistoryRun(kHistoryFileName, run, problem)) << problem;
}

class ResultsHistory : public support::StudentDirTest {};

constexpr char kHistoryHeader[] =
    "date_time,student,lesson,exercise,code,title,time_seconds,help_percent,score,items,"
    "abandoned,passage\r\n";

TEST_F(ResultsHistory, RunsAsCsvNarrowedByStudentLessonAndDay) {
  Keep("2026-03-04 09:00:00", Cp("ZOÉ"), "FABLE", 1, 1, 600, 30);
  Keep("2026-03-05 09:10:00", "PAUL", "FABLE", 1, 1, 1000, 12);
  Keep("2026-03-05 09:20:00", Cp("ZOÉ"), "FABLE", 1, 2, 900, 40);
  Keep("2026-03-05 09:30:00", Cp("ZOÉ"), "GARE", 2, 1, 0, 5);

  // The database holds code page text, but the tool prints UTF-8, so the names are expected here
  // without Cp.
  ToolRun r = Tool({"history"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kHistoryHeader) +
                       "2026-03-04 09:00:00,ZOÉ,FABLE,1,A,LECTURE,30,0,600,999,no,1\r\n"
                       "2026-03-05 09:10:00,PAUL,FABLE,1,A,LECTURE,12,0,1000,999,no,1\r\n"
                       "2026-03-05 09:20:00,ZOÉ,FABLE,1,A,LECTURE,40,0,900,999,no,2\r\n"
                       "2026-03-05 09:30:00,ZOÉ,GARE,2,A,LECTURE,5,0,0,999,no,1\r\n");
  // Both option forms, with a blank and with an equals sign, are used. The student is matched
  // without case or accents, and the day given is itself included. Of the four runs, the first
  // fails on the day, the second on the student and the fourth on the lesson.
  r = Tool({"history", "--student", "zoe", "--lesson=fable", "--since", "2026-03-05"});
  EXPECT_EQ(r.out, std::string(kHistoryHeader) +
                       "2026-03-05 09:20:00,ZOÉ,FABLE,1,A,LECTURE,40,0,900,999,no,2\r\n");
  r = Tool({"history", "--since", "5.3.26"});
  EXPECT_EQ(r.code, kToolFailed);
  EXPECT_NE(r.err.find("--since expects a DATE as YYYY-MM-DD"), std::string::npos) << r.err;
  EXPECT_EQ(Tool({"totals", "--since", "2026-03-05"}).code, kToolFailed);  // history only
}

TEST_F(ResultsHistory, WithoutADatabaseTheHeaderOnlyAndADamagedOneIsReported) {
  ToolRun r = Tool({"history"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, kHistoryHeader);
  // Asking for the history must not create the database as a side effect.
  EXPECT_FALSE(std::filesystem::exists(kHistoryFileName));
  // The file exists but is no database: the header still comes out, while the exit code and the
  // error text tell of the problem.
  WriteBytes(kHistoryFileName, std::string(2048, 'x'));
  r = Tool({"history"});
  EXPECT_EQ(r.code, kToolProblems);
  EXPECT_EQ(r.out, kHistoryHeader);
  EXPECT_NE(r.err.find("OMBI.DB: cannot be read"), std::string::npos) << r.err;
}

// MARIE's file holds ten lessons, all done; her eleventh pushes the first
// out of it, and the history still has the first lesson's runs.
TEST_F(ResultsHistory, ALessonPushedOutOfTheResultsFileStaysInTheTotals) {
  StudentRecord r;
  for (int k = 1; k <= kLessonRecords; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "R%02d", k);
    r.Lesson(k) = support::Record(name, k == kLessonRecords, {{"A", k == 1 ? 2 : 1, 0, 70, 700}});
  }
  ASSERT_TRUE(WriteFileAtomically("MARIE.ELV", EncodeStudentRecord(r)));
  // Only R01 gets history runs, so the other nine old lessons can reach the totals through the
  // student file alone.
  Keep("2026-03-02 09:00:00", "MARIE", "R01", 1, 1, 600, 30);
  Keep("2026-03-03 09:00:00", "MARIE", "R01", 1, 2, 900, 40);
  WriteLesson("NEW.OMD", 2);

  Script s;
  s.Key("Enter").Type("marie").Key("Enter").Key("Enter");
  s.Type("c").Wait(400).Key("Esc").Key("Enter").Type("f").Type("f");
  s.Type("CM1").Key("Enter").Key("Enter");
  ScriptedPlatform p{std::move(s)};
  p.Run(RunStudentProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();

  StudentRecord after;
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("MARIE.ELV"), after));
  // Each remaining lesson moves down one place, which frees the tenth for NEW.
  EXPECT_EQ(after.Lesson(1).name, "R02");
  EXPECT_EQ(after.Lesson(10).name, "NEW");

  const ToolRun t = Tool({"totals"});
  EXPECT_EQ(t.code, 0) << t.err;
  std::istringstream lines(t.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // The header, ten lessons from the file and one from the history make 12 rows, so rows[k] is the
  // lesson in place k of the file.
  ASSERT_EQ(rows.size(), 12u) << t.out;
  // getline stops at the line feed and leaves the carriage return of the CSV line end.
  EXPECT_EQ(rows[1], "MARIE,R02,1,no,700,1,1,70,,file\r");
  EXPECT_EQ(rows[10], "MARIE,NEW,10,yes,1000,1,2,1,1,file\r");
  // (2 x 600 + 900) / 3, as the results file had it.
  EXPECT_EQ(rows[11], "MARIE,R01,,no,700,1,1,70,,history\r");

  // This run was written by the student program during the session, not by Keep.
  const ToolRun h = Tool({"history", "--lesson", "new"});
  EXPECT_EQ(h.out, std::string(kHistoryHeader) +
                       "2026-03-05 10:05:01,MARIE,NEW,1,A,LECTURE,1,0,1000,999,no,1\r\n");
}

}  // namespace
}  // namespace ombi
