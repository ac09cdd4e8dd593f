/*
 * Runs the results tool over a small classroom and compares its CSV tables, messages and exit
 * codes with expected text. The fixture writes lessons, student files and best scores with the
 * programs' own writers, and Tool() then calls RunResultsTool in process with string streams.
 * Afterwards TearDown compares each file with a picture taken earlier, so a test that changes the
 * classroom itself has to call Reset() before it runs the tool, or else put the files back. Totals
 * are also checked against the student program's routine and the viewer's screen. The last tests
 * cover CSV quoting and name matching without a classroom.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/LessonChoice.h"
#include "shared/classroom/StudentFile.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/results/Classroom.h"
#include "shared/results/Csv.h"
#include "shared/results/NameMatch.h"
#include "shared/results/ResultsTool.h"
#include "student/StudentContext.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/TempDir.h"
#include "viewer/ViewerProgram.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

using support::SlotData;

// A record of a lesson named in UTF-8.
LessonRecord Record(const std::string& utf8Lesson, bool current,
                    const std::vector<SlotData>& slots) {
  return support::Record(Cp(utf8Lesson), current, slots);
}

struct ToolRun {
  int code = -1;
  std::string out, err;
};

// A classroom written by the programs' own writers: two lessons (one named
// with an accent, one with an own title holding a comma and quotes), three
// students (one named with an accent), a fourth student whose file is cut
// short, and the best scores the student program committed.
class ResultsClassroom : public support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Lesson("FABLES",
           {"Le corbeau et le renard.", "*", "&A Corbeau, \"le\" maître", "&B", "&Y", "&Z", "fin"});
    Lesson("FORÊT", {"Il était une fois une forêt.", "*", "&A", "&E", "3", "O", "&Z", "fin"});
    // The values of a slot follow the columns of the table: code, passages, help percent, time in
    // seconds, score. The slots of a record stand in the order of the lesson's exercises. A slot
    // of zeros, like the Y in FABLES, is an exercise not done yet.
    Student("CLéMENT", {Record("FORÊT", false, {{"A", 1, 0, 40, 1000}, {"E1", 2, 25, 300, 640}}),
                        Record("FABLES", true,
                               {{"A", 1, 0, 35, 900}, {"B", 1, 10, 50, 700}, {"Y", 0, 0, 0, 0}})});
    Student("MARIE",
            {Record("FABLES", false,
                    {{"A", 3, 20, 125, 812}, {"B", 1, 0, 40, 1000}, {"Y", 1, 0, 20, 1000}}),
             Record("FORÊT", true, {{"A", 1, 0, 30, 1000}, {"E1", 0, 0, 0, 0}})});
    Student("PAUL",
            {Record("FABLES", true,
                    {{"A", 1, 0, 60, 500}, {"B", 2, 50, 200, 400}, {"Y", 1, 0, 10, 1000}})});
    // Encoded like the other files but cut from 1920 bytes to 1000, so each run that reads the
    // whole class has one file to report.
    StudentRecord zoe;
    zoe.Lesson(1) = Record("FABLES", true, {{"A", 1, 0, 10, 1000}});
    WriteBytes("ZOE.ELV", EncodeStudentRecord(zoe).substr(0, 1000));
    // The order in which the students left their lessons; MARIE has not
    // left FORÊT yet.
    Commit("FABLES", "ANNE", 3000);
    // The totals are the sums of the slot scores above, for MARIE 812 + 1000 + 1000 = 2812. ANNE
    // has no student file but holds the first place with 3000, which puts MARIE second, PAUL third
    // and CLéMENT fourth.
    Commit("FABLES", "MARIE", 2812);
    Commit("FORÊT", "CLéMENT", 1640);
    Commit("FABLES", "PAUL", 1900);
    Commit("FABLES", "CLéMENT", 1600);
    // The picture comes last, when the classroom is complete; a file written after it would count
    // as a change.
    before_ = Files();
  }
  void TearDown() override {
    // The comparison has to come before the base class clears up, while the files still exist. It
    // covers names and contents, so a file added, removed or rewritten by the tool fails the test.
    EXPECT_EQ(Files(), before_) << "the classroom changed";
    TempDirTest::TearDown();
  }

  static void Lesson(const std::string& name, const std::vector<std::string>& utf8Lines) {
    support::WriteLessonLines(name + ".OMD", support::CpLines(utf8Lines));
  }
  static void Student(const std::string& name, const std::vector<LessonRecord>& records) {
    StudentRecord r;
    // The array counts from 0 while Lesson() counts from 1, so records[0] becomes Lesson(1).
    // Records not given keep their default state.
    for (std::size_t i = 0; i < records.size(); ++i) r.lessons[i] = records[i];
    ASSERT_TRUE(WriteFileAtomically(StudentFileName(Cp(name)), EncodeStudentRecord(r)));
  }
  static void Commit(const std::string& lesson, const std::string& name, int total) {
    // Names go in as code page 850, as in the student files. A result other than Changed fails
    // here, so a score that did not enter the table cannot leave the expected places wrong without
    // notice.
    ASSERT_EQ(CommitBestScore(kScoreFileName, Cp(lesson), Cp(name), "6A", total, " 5. 3.26", true),
              CommitResult::Changed);
  }
  // Changes the fixture for one test and takes the new picture.
  void Reset() { before_ = Files(); }
  // The whole classroom written again in a fresh directory.
  void Refresh() {
    // The full TearDown runs, with its comparison. A caller that changed files since the last
    // picture must have called Reset() first, or the old classroom is reported as changed.
    TearDown();
    SetUp();
  }

  // Each name in the current directory with its bytes. As a map it compares without regard to the
  // order in which the directory lists its entries.
  static std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator("."))
      files[e.path().filename()] = ReadBytes(e.path());
    return files;
  }

  // The arguments are those after the program's name. No process is started, so each stream holds
  // just what this call wrote.
  static ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    ToolRun r;
    r.code = RunResultsTool(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  std::map<std::string, std::string> before_;
};

// An array and not a pointer, so std::size gives its length with the closing zero; code that skips
// the header must take 1 off.
constexpr char kHeader[] =
    "student,lesson,record,exercise,code,title,passages,help_percent,time_seconds,score,current"
    "\r\n";
constexpr char kTotalsHeader[] =
    "student,lesson,record,current,total,done,exercises,time_seconds,best_place,source\r\n";
constexpr char kZoeSkipped[] =
    "ZOE.ELV: not a sound results file (1000 bytes where a results file has 1920); skipped\n";

TEST_F(ResultsClassroom, CsvHasOneRowPerSlotInUseAndReportsTheDamagedFile) {
  const ToolRun r = Tool({"csv"});
  // Rows go by student, then by record, then by slot, and the record column holds the number of
  // the record in the student's file. Slots not yet done are listed with zeros. The title with a
  // comma and quotes is quoted and its inner quotes are doubled, while &B and &Y, without titles,
  // take the built-in ones.
  EXPECT_EQ(r.out, std::string(kHeader) +
                       "CLéMENT,FORÊT,1,1,A,LECTURE,1,0,40,1000,no\r\n"
                       "CLéMENT,FORÊT,1,2,E1,LACUNAIRE 1,2,25,300,640,no\r\n"
                       "CLéMENT,FABLES,2,1,A,\"Corbeau, \"\"le\"\" maître\",1,0,35,900,yes\r\n"
                       "CLéMENT,FABLES,2,2,B,REPERAGE,1,10,50,700,yes\r\n"
                       "CLéMENT,FABLES,2,3,Y,LISTE DES MOTS,0,0,0,0,yes\r\n"
                       "MARIE,FABLES,1,1,A,\"Corbeau, \"\"le\"\" maître\",3,20,125,812,no\r\n"
                       "MARIE,FABLES,1,2,B,REPERAGE,1,0,40,1000,no\r\n"
                       "MARIE,FABLES,1,3,Y,LISTE DES MOTS,1,0,20,1000,no\r\n"
                       "MARIE,FORÊT,2,1,A,LECTURE,1,0,30,1000,yes\r\n"
                       "MARIE,FORÊT,2,2,E1,LACUNAIRE 1,0,0,0,0,yes\r\n"
                       "PAUL,FABLES,1,1,A,\"Corbeau, \"\"le\"\" maître\",1,0,60,500,yes\r\n"
                       "PAUL,FABLES,1,2,B,REPERAGE,2,50,200,400,yes\r\n"
                       "PAUL,FABLES,1,3,Y,LISTE DES MOTS,1,0,10,1000,yes\r\n");
  EXPECT_EQ(r.err, kZoeSkipped);
  // The code reports that a file was left out, although the table of the others is complete.
  EXPECT_EQ(r.code, kToolProblems);
}

TEST_F(ResultsClassroom, TotalsCountAsTheBestScoresWithThePlaceInTheTable) {
  const ToolRun r = Tool({"totals", "."});
  // For CLéMENT in FABLES the total is 900 + 700 + 0 = 1600, with 2 of 3 exercises done in 35 + 50
  // = 85 seconds. The place comes from the best-scores file, so it is empty for MARIE in FORÊT,
  // whose total was never committed there.
  EXPECT_EQ(r.out, std::string(kTotalsHeader) +
                       "CLéMENT,FORÊT,1,no,1640,2,2,340,1,file\r\n"
                       "CLéMENT,FABLES,2,yes,1600,2,3,85,4,file\r\n"
                       "MARIE,FABLES,1,no,2812,3,3,185,2,file\r\n"
                       "MARIE,FORÊT,2,yes,1000,1,2,30,,file\r\n"
                       "PAUL,FABLES,1,yes,1900,3,3,270,3,file\r\n");
  EXPECT_EQ(r.err, kZoeSkipped);
  EXPECT_EQ(r.code, kToolProblems);
}

// The totals column of a totals table, by student and lesson (UTF-8).
std::map<std::pair<std::string, std::string>, long> TotalsOf(const std::string& csv) {
  // A plain split at commas is enough because the names used in these tests hold neither commas
  // nor quotes. Fields 0, 1 and 4 are student, lesson and total; at() throws on a row that is too
  // short.
  std::map<std::pair<std::string, std::string>, long> totals;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line.substr(0, line.size() - 1));  // without the CR
    for (std::string s; std::getline(fields, s, ',');) f.push_back(s);
    totals[{f.at(0), f.at(1)}] = std::stol(f.at(4));
  }
  return totals;
}

// The best-scores routine's total: the student's file read and the lesson
// opened as the student program opens them.
long BestScoresTotal(const std::string& student, const std::string& lesson) {
  // Stays -1 if the code below never reaches the sum, a value that no table total here equals.
  long total = -1;
  ScriptedPlatform p{Script()};
  p.Run([&](Platform& pl) {
    StudentContext ctx(pl);
    ctx.settings.lessonFile = StandardLessonFileSettings();
    ctx.student.viewerMode = true;  // reads only
    bool found = false;
    ReadStudentFile(ctx, ctx.student, Cp(student), found);
    EXPECT_TRUE(found) << student;
    // The record is chosen by its lesson name, not by its current flag, because the table also
    // gives totals of records that are not current, such as CLéMENT's FORÊT.
    for (int k = 1; k <= kLessonRecords; ++k)
      if (ctx.student.record.Lesson(k).name == Cp(lesson)) ctx.student.currentRecord = k;
    OpenLesson(ctx, ctx.student, Cp(lesson));
    // The sum needs the exercises of the opened lesson as well as the student's slots, so it can
    // only be taken after OpenLesson.
    total = LessonTotal(ctx.student, ctx.lesson.exercises);
    return 0;
  });
  return total;
}

// The viewer's Global view of the n-th student of its list: lesson and total
// of each line in the frame.
std::map<std::string, long> GlobalView(int n) {
  // The script opens the list and moves down n - 1 times, so n counts from 1 and must follow the
  // order in which the viewer lists the students. The picture is taken before the F that ends the
  // program.
  Script s;
  s.Key("Enter").Type("E");
  for (int i = 1; i < n; ++i) s.Key("Down");
  s.Key("Enter").Click(63, 24).Snap("global").Type("F");
  ScriptedPlatform p(s);
  p.Run(RunViewerProgram);
  EXPECT_EQ(p.ExitCode(), 0);
  std::map<std::string, long> totals;
  // Without a picture there is nothing to index. The empty map makes the caller's comparison fail
  // instead.
  if (p.Snapshots().empty()) return totals;
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_TRUE(v.Contains("DERNIERS RESULTATS POUR"));
  // Record k stands on row k + 7 of the screen, with its lesson name in the eight columns from 32
  // and its total in the five from 45. Eight blanks mean a record not in use. A name that fills
  // all eight columns has no blank to cut at and is kept whole.
  for (int k = 1; k <= kLessonRecords; ++k) {
    const std::string lesson = v.Text(32, k + 7, 8);
    if (lesson == std::string(8, ' ')) continue;
    totals[lesson.substr(0, lesson.find(' '))] = std::stol(v.Text(45, k + 7, 5));
  }
  return totals;
}

TEST_F(ResultsClassroom, StudentsComeInNameOrderWithoutRegardToCaseOrAccents) {
  for (const char* name : {"ZOé", "éLISE", "ÉRIC", "ADèLE"})
    Student(name, {Record("FABLES", true, {{"A", 1, 0, 10, 1000}})});
  // The new files are part of this test's classroom, so the picture is taken again before the tool
  // runs.
  Reset();
  std::istringstream rows(Tool({"totals"}).out);
  std::vector<std::string> names;
  for (std::string line; std::getline(rows, line);) {
    const std::string name = line.substr(0, line.find(','));
    // Only neighbouring repeats are dropped. If a student's rows were split by those of another,
    // the name would appear twice and the comparison would fail.
    if (name != "student" && (names.empty() || names.back() != name)) names.push_back(name);
  }
  // Sorted by bytes, the accented first letters would come after Z. Here éLISE and ÉRIC stand
  // between C and M. The damaged ZOE.ELV gives no rows, so only ZOé is listed at the end.
  EXPECT_EQ(names, (std::vector<std::string>{"ADèLE", "CLéMENT", "éLISE", "ÉRIC", "MARIE", "PAUL",
                                             "ZOé"}));
}

TEST_F(ResultsClassroom, TotalsEqualTheBestScoresRoutineAndTheViewersGlobalView) {
  const auto totals = TotalsOf(Tool({"totals"}).out);
  ASSERT_EQ(totals.size(), 5u);
  const std::vector<std::string> students = {"CLéMENT", "MARIE", "PAUL"};  // the viewer's order
  for (std::size_t n = 0; n < students.size(); ++n) {
    const auto global = GlobalView(static_cast<int>(n) + 1);
    int lessons = 0;
    // Each total is compared twice: with the routine that feeds the best scores and with the
    // number on the viewer's screen.
    for (const auto& [key, total] : totals) {
      if (key.first != students[n]) continue;
      ++lessons;
      EXPECT_EQ(total, BestScoresTotal(key.first, key.second)) << key.first << " " << key.second;
      ASSERT_EQ(global.count(key.second), 1u) << key.first << " " << key.second;
      EXPECT_EQ(total, global.at(key.second)) << key.first << " " << key.second;
    }
    // The loop above only finds lessons the viewer lacks. The equal counts also rule out a lesson
    // that the viewer shows and the table does not.
    EXPECT_EQ(lessons, static_cast<int>(global.size())) << students[n];
  }
}

TEST_F(ResultsClassroom, StudentAndLessonNarrowTheRowsWithoutRegardToCaseOrAccents) {
  // One option has its value as the next word and the other after an equals sign; both forms must
  // work, also together.
  const ToolRun r = Tool({"csv", "--student", "clement", "--lesson=forêt"});
  EXPECT_EQ(r.out, std::string(kHeader) +
                       "CLéMENT,FORÊT,1,1,A,LECTURE,1,0,40,1000,no\r\n"
                       "CLéMENT,FORÊT,1,2,E1,LACUNAIRE 1,2,25,300,640,no\r\n");
  // ZOE's file is not read for another student.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, kToolOk);

  const ToolRun t = Tool({"totals", "--lesson", "FABLES", "--student=Paul"});
  // The place is still 3: narrowing the rows does not rank the students anew among those shown.
  EXPECT_EQ(t.out, std::string(kTotalsHeader) + "PAUL,FABLES,1,yes,1900,3,3,270,3,file\r\n");
  EXPECT_EQ(t.code, kToolOk);

  const ToolRun none = Tool({"csv", "--student", "LUC"});
  // A name that matches nobody gives a table with its header and no rows, a message, and still the
  // code for success.
  EXPECT_EQ(none.out, kHeader);
  EXPECT_EQ(none.err, ".: no results file of the student LUC\n");
  EXPECT_EQ(none.code, kToolOk);
}

TEST_F(ResultsClassroom, EachStudentIsHeldAsTheFilesBytesAndDecodedWhenAsked) {
  const Classroom room = ReadClassroom(".", {}, false);
  ASSERT_EQ(room.students.size(), 3u);  // ZOE's short file left out
  for (const ClassroomStudent& s : room.students) {
    const std::string file = ReadBytes(StudentFileName(s.name));
    EXPECT_EQ(s.bytes, file) << s.name;
    // Decoding and encoding again must give the file's bytes back, so no field is lost or changed
    // on the way through Record().
    EXPECT_EQ(EncodeStudentRecord(s.Record()), file) << s.name;
  }
  EXPECT_EQ(room.students[1].name, "MARIE");
  EXPECT_EQ(room.students[1].Record().Lesson(1).Slot(1).score, 812);
}

TEST_F(ResultsClassroom, AClassWrittenInPiecesKeepsEachStudentsRowsWholeAndInOrder) {
  // Full files: each student's rows are some 9 kB, the class's far more
  // than one piece of output.
  const std::vector<SlotData> slots(kResultSlots, SlotData{"E1", 2, 25, 300, 640});
  std::vector<LessonRecord> records;
  // Each record is full, and only the fourth is the current one. The LEÇON lessons have no files,
  // so the titles come from the exercise codes and nothing is reported for them.
  for (int k = 1; k <= kLessonRecords; ++k)
    records.push_back(support::Record(Cp("LEÇON" + std::to_string(k)), k == 4, slots));
  // In name order, accents aside: the new students between CLéMENT and MARIE.
  std::vector<std::string> names = {"CLéMENT"};
  // Twelve more students at some 9 kB each bring the table to more than 100,000 bytes, which the
  // size check below makes sure of.
  for (char c = 'A'; c <= 'L'; ++c) {
    names.push_back(std::string("ÉLÈVE") + c);
    Student(names.back(), records);
  }
  names.insert(names.end(), {"MARIE", "PAUL"});
  Reset();
  const ToolRun all = Tool({"csv"});
  std::string expected = kHeader;
  for (const std::string& name : names) {
    // The rows of a student asked for alone are the model for that student's part of the whole
    // table. Rows lost, doubled or mixed where two pieces of output meet would make the texts
    // differ.
    const std::string one = Tool({"csv", "--student", name}).out;
    ASSERT_TRUE(one.starts_with(kHeader));
    // Drops the header, which stands once at the top of the expected table. The 1 is the closing
    // zero counted by std::size.
    expected += one.substr(std::size(kHeader) - 1);
  }
  EXPECT_GT(all.out.size(), 100'000u);
  EXPECT_EQ(all.out, expected);
  EXPECT_EQ(all.err, kZoeSkipped);
}

TEST_F(ResultsClassroom, ASoundClassroomGivesExitCodeZeroAndNoMessage) {
  // With the short file gone, nothing is left to report, and the code changes from kToolProblems
  // to kToolOk.
  fs::remove("ZOE.ELV");
  Reset();
  const ToolRun r = Tool({"totals"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, kToolOk);
  EXPECT_NE(r.out.find("PAUL,FABLES"), std::string::npos);
}

// Each case damages the classroom one way: the file is named on the
// standard error and left out, and the rest of the class is still written.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table below cannot capture anything; they work
  // on the files in the current directory.
  void (*apply)();
  std::vector<std::string> args;
  const char* message;  // a line of the standard error
  const char* kept;     // a row still written
};

// The whole file as bytes. A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void Put(const std::string& name, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes can be read back
  // in the next one.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}
// Changes one byte and keeps the length, so the size check still passes and the tool has to notice
// the field itself. The offset must lie inside the file, as the index is not checked.
void SetByte(const std::string& name, std::size_t at, uint8_t value) {
  std::string b = Bytes(name);
  b[at] = static_cast<char>(value);
  Put(name, b);
}

// A record takes 192 bytes, so 192 * 2 is the name length of record 3. Within a record, byte 9 is
// the current flag and the slots start at 10 with ten bytes each: 10 + 10 is the code length of
// slot 2, and 10 + 9 the high byte of slot 1's score. PAUL's 500 is 01F4, which with 40 on top
// becomes 40F4, or 16628.
const Damage kDamages[] = {
    {"long file",
     [] { Put("PAUL.ELV", Bytes("PAUL.ELV") + "x"); },
     {"csv"},
     "PAUL.ELV: not a sound results file (1921 bytes where a results file has 1920); skipped",
     "MARIE,FABLES,1,1,"},
    {"lesson name too long",
     [] { SetByte("MARIE.ELV", 192 * 2, 200); },
     {"csv"},
     "MARIE.ELV: not a sound results file (lesson record 3 has a lesson name of 200 "
     "characters); skipped",
     "PAUL,FABLES,1,1,"},
    {"code too long",
     [] { SetByte("MARIE.ELV", 10 + 10, 3); },
     {"totals"},
     "MARIE.ELV: not a sound results file (lesson record 1 slot 2 has a code of 3 characters); "
     "skipped",
     "PAUL,FABLES,1,yes,1900"},
    {"current flag",
     [] { SetByte("PAUL.ELV", 9, 7); },
     {"csv"},
     "PAUL.ELV: not a sound results file (lesson record 1 has a current flag of 7); skipped",
     "CLéMENT,FORÊT,1,1,"},
    {"score out of range",
     [] { SetByte("PAUL.ELV", 10 + 9, 0x40); },
     {"csv"},
     "PAUL.ELV: not a sound results file (lesson record 1 slot 1 has a score of 16628); skipped",
     "MARIE,FORÊT,2,1,"},
    {"name the programs cannot open",
     [] { Put("MARIE-CLAIRE.ELV", Bytes("PAUL.ELV")); },
     {"csv"},
     "MARIE-CLAIRE.ELV: skipped: the programs open results files by names of at most 8 "
     "characters of code page 850",
     "PAUL,FABLES,1,1,"},
    {"foreign lesson file",
     [] { Put("FABLES.OMD", "Le corbeau\r\n*\r\n&A\r\n"); },
     {"csv"},
     "FABLES.OMD: not a lesson file (no lesson signature); titles from the exercise codes",
     "PAUL,FABLES,1,1,A,LECTURE,1,0,60,500,yes"},
    {"damaged best-scores line",
     [] {
       std::string b = Bytes("OMBI.SCO");
       Put("OMBI.SCO", b.substr(0, 200) + "\r\n" + b.substr(253));  // FABLES cut short
     },
     {"totals"},
     "OMBI.SCO:1: damaged best-scores line; its table is left out",
     "PAUL,FABLES,1,yes,1900,3,3,270,,file\r\n"},
    {"best scores longer than the lines of 1000 lessons",
     [] {
       const std::string b = Bytes("OMBI.SCO");
       // Blanks fill the file to one byte more than the limit, the smallest size that must be
       // refused. The subtraction relies on the fixture's file being shorter than that.
       Put("OMBI.SCO", b + std::string(kMaxScoreFileBytes + 1 - b.size(), ' '));
     },
     {"totals"},
     "OMBI.SCO: damaged: longer than the lines of 1000 lessons; no best-score places",
     "PAUL,FABLES,1,yes,1900,3,3,270,,file\r\n"},
};

TEST_F(ResultsClassroom, DamagedFilesAreNamedAndLeftOut) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    // Each damage starts from a whole classroom, so the cases do not add up. Refresh() compares
    // the old files before it replaces them, and the Reset() after the damage takes the new
    // picture, so a change made by the tool is still found.
    Refresh();
    d.apply();
    Reset();
    const ToolRun r = Tool(d.args);
    // The line end is part of the search, so the message must end its line just as the table gives
    // it.
    EXPECT_NE(r.err.find(std::string(d.message) + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kZoeSkipped), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(d.kept), std::string::npos) << r.out;
    EXPECT_EQ(r.code, kToolProblems);
  }
}

TEST_F(ResultsClassroom, ADamagedFileLeavesOnlyItsOwnRowsOut) {
  // One byte short is enough for the file to be left out whole; no rows are taken from the part
  // that can still be read.
  Put("PAUL.ELV", Bytes("PAUL.ELV").substr(0, 1919));
  Reset();
  const ToolRun r = Tool({"totals"});
  EXPECT_EQ(r.out, std::string(kTotalsHeader) +
                       "CLéMENT,FORÊT,1,no,1640,2,2,340,1,file\r\n"
                       "CLéMENT,FABLES,2,yes,1600,2,3,85,4,file\r\n"
                       "MARIE,FABLES,1,no,2812,3,3,185,2,file\r\n"
                       "MARIE,FORÊT,2,yes,1000,1,2,30,,file\r\n");
  // Messages come in the order of the names. The rows above keep the places 1, 4 and 2, because
  // those are read from the best-scores file, not counted among the students listed.
  EXPECT_EQ(r.err,
            "PAUL.ELV: not a sound results file (1919 bytes where a results file has 1920); "
            "skipped\n" +
                std::string(kZoeSkipped));
}

TEST_F(ResultsClassroom, WithoutItsLessonFileARecordKeepsBuiltInTitlesAndItsOwnSlots) {
  fs::remove("FABLES.OMD");
  Reset();
  const ToolRun r = Tool({"csv", "--student", "PAUL"});
  // Slot 1 shows LECTURE, since the teacher's own title stood only in the lesson. The codes in the
  // student's slots are enough for the rest, and the totals below still count 3 of 3.
  EXPECT_EQ(r.out, std::string(kHeader) +
                       "PAUL,FABLES,1,1,A,LECTURE,1,0,60,500,yes\r\n"
                       "PAUL,FABLES,1,2,B,REPERAGE,2,50,200,400,yes\r\n"
                       "PAUL,FABLES,1,3,Y,LISTE DES MOTS,1,0,10,1000,yes\r\n");
  EXPECT_EQ(r.err, "");  // a missing lesson is no damaged file
  EXPECT_EQ(r.code, kToolOk);
  const ToolRun t = Tool({"totals", "--student", "PAUL"});
  EXPECT_EQ(t.out, std::string(kTotalsHeader) + "PAUL,FABLES,1,yes,1900,3,3,270,3,file\r\n");
}

TEST_F(ResultsClassroom, ALessonThatIsAFifoIsReportedWithoutBlocking) {
  const std::string lesson = ReadBytes("FABLES.OMD");
  fs::remove("FABLES.OMD");
  ASSERT_EQ(::mkfifo("FABLES.OMD", 0644), 0);  // opening it would wait for a writer
  const ToolRun r = Tool({"csv", "--student", "PAUL"});
  EXPECT_NE(r.err.find("FABLES.OMD: cannot be read; titles from the exercise codes"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("PAUL,FABLES,1,2,B,REPERAGE,2,50,200,400,yes"), std::string::npos);
  // The original bytes go back under the same name, so the classroom matches the first picture and
  // this test needs no Reset().
  fs::remove("FABLES.OMD");
  WriteBytes("FABLES.OMD", lesson);
}

TEST_F(ResultsClassroom, AShortenedLessonCountsItsExercisesAsTheBestScoresDo) {
  // The teacher took REPERAGE out; the students' slots still hold it. Slot 2
  // now faces LISTE DES MOTS and counts as not done; slot 3, past the
  // lesson's end, is listed as it stands and not counted.
  Lesson("FABLES", {"Le corbeau et le renard.", "*", "&A Corbeau, \"le\" maître", "&Y", "&Z"});
  Reset();
  const ToolRun r = Tool({"csv", "--student", "PAUL"});
  EXPECT_EQ(r.out, std::string(kHeader) +
                       "PAUL,FABLES,1,1,A,\"Corbeau, \"\"le\"\" maître\",1,0,60,500,yes\r\n"
                       "PAUL,FABLES,1,2,Y,LISTE DES MOTS,0,0,0,0,yes\r\n"
                       "PAUL,FABLES,1,3,Y,LISTE DES MOTS,1,0,10,1000,yes\r\n");
  const ToolRun t = Tool({"totals", "--student", "PAUL"});
  // Only slot 1 still fits its exercise: 500 points, 1 of 2 done, 60 seconds. The 1000 points of
  // slot 3 are not added. The place stays 3 because the best-scores file was not touched.
  EXPECT_EQ(t.out, std::string(kTotalsHeader) + "PAUL,FABLES,1,yes,500,1,2,60,3,file\r\n");
  EXPECT_EQ(TotalsOf(t.out).at({"PAUL", "FABLES"}), BestScoresTotal("PAUL", "FABLES"));
}

TEST_F(ResultsClassroom, HelpAndBadUsage) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out;  // the start of the standard output
    const char* err;  // the start of the standard error
  };
  const Case cases[] = {
      {{"--help"}, kToolOk, "usage: ombiresults COMMAND", ""},
      {{"csv", "--help"}, kToolOk, "usage: ombiresults csv", ""},
      {{"totals", "-h"}, kToolOk, "usage: ombiresults totals", ""},
      {{}, kToolFailed, "", "usage: ombiresults COMMAND"},
      {{"list"}, kToolFailed, "", "ombiresults: unknown command 'list'"},
      {{"csv", "--all"}, kToolFailed, "", "ombiresults csv: unknown option '--all'"},
      {{"csv", "--student"}, kToolFailed, "", "ombiresults csv: --student expects a NAME"},
      {{"totals", "--lesson", "--student", "PAUL"},
       kToolFailed,
       "",
       "ombiresults totals: --lesson expects a NAME"},
      {{"csv", ".", "."}, kToolFailed, "", "ombiresults csv: one directory only"},
      {{"csv", "nowhere"}, kToolFailed, "", "nowhere: cannot read: no such directory"},
      {{"totals", "PAUL.ELV"}, kToolFailed, "", "PAUL.ELV: cannot read: not a directory"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const ToolRun r = Tool(c.args);
    EXPECT_EQ(r.code, c.code);
    // Only the beginning is compared, as long as the expected text, so the rest of the help may
    // change. An empty expectation matches whatever was written, and the last check of the loop
    // covers the stream that must stay empty.
    EXPECT_EQ(r.out.substr(0, std::string(c.out).size()), c.out);
    EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err);
    EXPECT_EQ(c.code == kToolOk ? r.err : r.out, "");
  }
}

TEST_F(ResultsClassroom, TheProgramWritesTheSameFromAnotherDirectory) {
  const ToolRun inProcess = Tool({"csv"});
  // A directory beside the classroom and not in it, since the two redirected files would otherwise
  // show up in the comparison of TearDown.
  const fs::path outDir = dir_.string() + "_out";
  fs::create_directories(outDir);
  const std::string cmd = "cd '" + outDir.string() +
                          "' && '" OMBI_BINARY_DIR "/ombiresults' csv '" + dir_.string() +
                          "' >out.csv 2>err.txt";
  const int status = std::system(cmd.c_str());
  const std::string out = ReadBytes(outDir / "out.csv"), err = ReadBytes(outDir / "err.txt");
  // Removed before the first ASSERT, which would leave the test at once and the directory behind.
  fs::remove_all(outDir);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kToolProblems);
  EXPECT_EQ(out, inProcess.out);
  // The message now starts with the directory as it was given on the command line. In process the
  // tool looked at the current directory, and its messages had the bare file name.
  EXPECT_EQ(err, dir_.string() + "/" + kZoeSkipped);
}

TEST(ResultsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    const char* text;
    const char* field;
  };
  // A comma, a double quote, a line feed or a carriage return makes quotes necessary, and inner
  // quotes are doubled. So a single quote character becomes four: two for itself and two around
  // it. A semicolon needs none, as the comma is the separator.
  const Case cases[] = {
      {"LECTURE", "LECTURE"},
      {"", ""},
      {"Lire, puis dire", "\"Lire, puis dire\""},
      {"le \"corbeau\"", "\"le \"\"corbeau\"\"\""},
      {"\"", "\"\"\"\""},
      {"deux\nlignes", "\"deux\nlignes\""},
      {"fin\r", "\"fin\r\""},
      {"maître ; élève", "maître ; élève"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
  // The empty last field still gets its comma, so the number of columns can be read from the row.
  EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(ResultsCsv, ARowWrittenFieldByFieldIsTheRowOfItsFields) {
  std::string out = "x\r\n";
  // The text already in the string must stay, as the writer adds its row behind it. End() closes
  // the row with CR LF.
  CsvRowWriter(out).Field("a").Number(-1000).Field("b,c").Field("").Number(0).End();
  // A row of one empty field is only a line end, the same as CsvRow gives.
  CsvRowWriter(out).Field("").End();
  EXPECT_EQ(out, "x\r\n" + CsvRow({"a", "-1000", "b,c", "", "0"}) + CsvRow({""}));
  EXPECT_EQ(out, "x\r\na,-1000,\"b,c\",,0\r\n\r\n");
}

TEST(ResultsNames, AGivenNameMatchesWithoutRegardToCaseOrAccents) {
  struct Case {
    const char* wanted;  // UTF-8
    const char* name;    // UTF-8, stored in code page 850
    bool matches;
  };
  // An empty wanted name matches any student, as when no option is given. Case and accents are
  // ignored on both sides, but the whole name must agree: MARI does not find MARIE, nor MARIE find
  // MARIE2.
  const Case cases[] = {
      {"", "MARIE", true},          {"marie", "MARIE", true},     {"Clément", "CLéMENT", true},
      {"CLÉMENT", "CLéMENT", true}, {"clement", "CLéMENT", true}, {"forêt", "FORÊT", true},
      {"FORET", "forêt", true},     {"ÇA", "ça", true},           {"MARIE", "MARIE2", false},
      {"MARI", "MARIE", false},     {"PAUL", "PAULE", false},     {"Noël", "NOEL", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameMatches(c.wanted, Cp(c.name)), c.matches) << c.wanted << " " << c.name;
}

}  // namespace
}  // namespace ombi
