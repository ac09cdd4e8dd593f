/*
 * Runs the whole viewer program against scripted keys and mouse clicks in a temporary directory,
 * then checks the captured screens, notes, bells and exit code. The fixture writes lesson files
 * (.OMD), results files (.ELV) and the best scores file OMBI.SCO, and pictures the directory so
 * that teardown can prove the viewer wrote nothing. A typical test builds a Script, hands it to
 * Run, which adds the opening and closing keys, and reads the snapshots back in the order they
 * were taken. A test that changes files must do so first and then call Reset, before the viewer
 * runs. Scenarios in which the viewer ends by itself drive a ScriptedPlatform directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "shared/classroom/BestScores.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/LessonRecords.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "viewer/ViewerProgram.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;

// Screen attributes compared with Snapshot::Attr: a plain table row, and a row marked as the
// current student or lesson.
constexpr uint8_t kNormal = 0x17, kHighlight = 0x3F;
// Top left corner of a button's frame: a single line means the view is active, a double line that
// it is not. The score and totals tables have the double corner too, so kRaised at column 16, row
// 7 also tells that a table is drawn.
constexpr char kPressed[] = "┌", kRaised[] = "╔";

using support::TrimRight;

using support::NotingPlatform;

using support::Record;
using support::SlotData;

// Borrows its strings, so they must live until ScoreLine returns. The total is text, not a number:
// its padding is part of what is stored, as in " 2900".
struct EntryData {
  const char *name, *cls, *total;
};

// Builds one line of the best scores file: the lesson first, then the entries in the order given.
// Nothing is sorted here, which lets a test store ANNE's 1500 before MARIE's 1812 and see the
// viewer put them in order.
std::string ScoreLine(const std::string& lesson, const std::vector<EntryData>& entries) {
  std::string line = NewScoreLine(lesson);
  int k = 0;
  for (const EntryData& d : entries) {
    ScoreEntry e;
    e.name = d.name;
    e.cls = d.cls;
    e.date = " 5. 3.26";
    e.totalText = d.total;
    // Entry positions start at 1, hence the increment before the call.
    WriteScoreEntry(line, ++k, e);
  }
  return line + "\r\n";
}

// A classroom in a fresh directory: three lessons, three students' results
// files and the best scores of two lessons. Every scenario must leave the
// directory as it found it, byte for byte.
class ViewerClassroom : public support::TempDirTest {
 protected:
  // The base class goes first, since the file helpers and Files() use paths relative to the
  // current directory. In each Record the flag marks the student's current lesson, the one opened
  // when the student is picked first; the slots give exercise letter, passes, helps, seconds and
  // score. MARIE's FABLE thus totals 812 + 1000 + 0 = 1812 and PAUL's 500 + 400 + 300 = 1200.
  void SetUp() override {
    TempDirTest::SetUp();
    Lesson("FABLE", {"Le corbeau et le renard.", "*", "&A", "&B", "&Y", "&Z", "fin"});
    Lesson("CONTE", {"Il était une fois.", "*", "&A", "&Y", "&Z", "fin"});
    Lesson("LECON3", {"Un texte.", "*", "&A", "&Z", "fin"});
    Student("MARIE", {Record("CONTE", false, {{"A", 1, 0, 30, 1000}, {"Y", 1, 0, 20, 350}}),
                      Record("FABLE", true,
                             {{"A", 3, 25, 125, 812}, {"B", 1, 0, 40, 1000}, {"Y", 0, 0, 0, 0}})});
    Student("PAUL", {Record("FABLE", true,
                            {{"A", 1, 0, 60, 500}, {"B", 2, 50, 200, 400}, {"Y", 1, 0, 10, 300}})});
    Student("LEA", {Record("FABLE", false, {{"A", 1, 0, 10, 900}}),
                    Record("LECON3", true, {{"A", 1, 0, 10, 1000}})});
    // Neither sorted by total nor complete on purpose: PAUL is missing from FABLE and LECON3 has
    // no line, which the extra line and the "Scores non disponibles" note depend on.
    Bytes("OMBI.SCO",
          ScoreLine("FABLE",
                    {{"ZOE", "6B", " 2900"}, {"ANNE", "6A", " 1500"}, {"MARIE", "6A", " 1812"}}) +
              ScoreLine("CONTE", {{"ZOE", "6B", " 2000"}, {"LEA", "5C", " 1100"}}));
    // Must stay last, after every fixture file is written, or teardown would report the fixture's
    // own files as changes.
    before_ = Files();
  }
  // Compares before the base class tears down, while the directory is still there to be read.
  void TearDown() override {
    EXPECT_EQ(Files(), before_) << "the viewer changed the directory";
    TempDirTest::TearDown();
  }

  static void Bytes(const std::string& name, const std::string& bytes) { WriteBytes(name, bytes); }
  static void Lesson(const std::string& name, const std::vector<std::string>& utf8Lines) {
    support::WriteLessonLines(name + ".OMD", support::CpLines(utf8Lines));
  }
  // Fills the lesson slots from the first on and leaves the rest at their defaults; the list must
  // not be longer than the lessons array. An empty list gives a valid file for a student without
  // any lesson.
  static void Student(const std::string& name, const std::vector<LessonRecord>& records) {
    StudentRecord r;
    for (std::size_t i = 0; i < records.size(); ++i) r.lessons[i] = records[i];
    Bytes(name + ".ELV", EncodeStudentRecord(r));
  }
  // Replaces the fixture files and takes the new picture of the directory.
  void Reset() { before_ = Files(); }

  // Maps each name in the current directory to its bytes. Subdirectories are recorded by name
  // only, so what lies inside "keep" is not compared directly, but a link to a file is read
  // through to its target's bytes.
  static std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(".")) {
      if (e.is_directory()) {
        files[e.path().filename().string()] = "<directory>";
        continue;
      }
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }

  // The title passed, the script, then "Fin".
  NotingPlatform& Run(Script script, std::vector<std::string> options = {}) {
    Script s;
    s.Key("Enter");
    for (const ScriptEvent& e : script.Events()) Append(s, e);
    s.Type("F");
    platform_ = std::make_unique<NotingPlatform>(s, std::move(options));
    platform_->Run(RunViewerProgram);
    EXPECT_TRUE(platform_->Exited());
    EXPECT_EQ(platform_->ExitCode(), 0);
    return *platform_;
  }

  // Replays one recorded event into another Script by calling the builder method that matches its
  // kind. There is no default branch: a new event kind needs its own case here, or Run would drop
  // it from the scenario.
  static void Append(Script& s, const ScriptEvent& e) {
    switch (e.kind) {
      case ScriptEvent::Kind::Keys:
        s.Bytes(e.bytes, e.shift);
        break;
      case ScriptEvent::Kind::Wait:
        s.Wait(e.ms);
        break;
      case ScriptEvent::Kind::MouseDown:
        s.Press(e.col, e.row, e.button);
        break;
      case ScriptEvent::Kind::MouseUp:
        s.Release();
        break;
      case ScriptEvent::Kind::MouseMove:
        s.Move(e.col, e.row);
        break;
      case ScriptEvent::Kind::Snapshot:
        s.Snap(e.label);
        break;
      case ScriptEvent::Kind::Hangup:
        s.Hangup();
        break;
      case ScriptEvent::Kind::Hidden:
        s.Hidden(e.ms);
        break;
    }
  }

  // "Eleve", then the n-th name of the sorted list.
  static Script& PickStudent(Script& s, int n) {
    s.Type("E");
    for (int i = 1; i < n; ++i) s.Key("Down");
    return s.Key("Enter");
  }
  // What n refers to depends on the view: in Scores the list follows the best scores file (FABLE,
  // CONTE), while in Detail and Global it follows the student's own records (CONTE, FABLE for
  // MARIE).
  static Script& PickLesson(Script& s, int n) {
    s.Type("L");
    for (int i = 1; i < n; ++i) s.Key("Down");
    return s.Key("Enter");
  }
  static Script& Scores(Script& s) { return s.Click(73, 24); }
  static Script& Global(Script& s) { return s.Click(63, 24); }

  // A work-area row from column 2 on, trailing blanks cut.
  static std::string WorkRow(const Snapshot& snap, int row) {
    return TrimRight(snap.Text(2, row + 2, 78));
  }

  // Directory picture that TearDown compares with, taken by SetUp and again by Reset.
  std::map<std::string, std::string> before_;
  // Keeps the last run alive after Run returns, since tests hold references to its snapshots and
  // notes.
  std::unique_ptr<NotingPlatform> platform_;
};

TEST_F(ViewerClassroom, StartShowsNothingUntilAChoice) {
  Script s;
  s.Snap("start");
  auto& p = Run(s);
  const Snapshot& start = p.Snapshots()[0];
  // The title stays; no table, no status.
  EXPECT_EQ(start.Text(36, 8, 7), "O.M.B.I");
  EXPECT_EQ(start.Text(16, 7, 1), " ");
  EXPECT_EQ(TrimRight(start.Text(2, 4, 78)), "");
  EXPECT_EQ(TrimRight(start.Text(1, 1, 70)), "");
  // Scores is the active view from the start, yet it stays empty and gives no note until something
  // is chosen.
  EXPECT_EQ(start.Text(70, 23, 1), kPressed);  // Scores
  EXPECT_EQ(start.Text(50, 23, 1), kRaised);
  EXPECT_EQ(start.Text(71, 24, 6), "Scores");
  EXPECT_EQ(start.Text(51, 24, 6), "Détail");
  EXPECT_TRUE(p.notes.empty());
}

TEST_F(ViewerClassroom, ChoosingAStudentShowsTheDetailOfTheCurrentLesson) {
  Script s;
  s.Type("E").Snap("picker");
  s.Key("Down").Key("Enter").Snap("detail");
  auto& p = Run(s);
  const Snapshot& picker = p.Snapshots()[0];
  EXPECT_EQ(picker.Text(2, 3, 10), "LEA      |");
  EXPECT_EQ(picker.Text(2, 4, 8), "MARIE   ");
  EXPECT_EQ(picker.Text(2, 5, 8), "PAUL    ");
  EXPECT_TRUE(picker.Contains("Sélectionner l'élève"));

  const Snapshot& d = p.Snapshots()[1];
  EXPECT_EQ(d.Text(2, 1, 19), "MARIE    ║ FABLE   ");
  EXPECT_EQ(WorkRow(d, 1), "      EXERCICES           Passages    Aides     Temps     Score");
  // The heading row is highlighted over its full width, columns 2 to 79.
  EXPECT_EQ(d.Attr(2, 3), kHighlight);
  EXPECT_EQ(d.Attr(79, 3), kHighlight);
  // The time column turns seconds into minutes: 125 becomes 2:05. Zero helps show as a dash, as on
  // the next row, and an exercise with no passes shows dashes throughout.
  EXPECT_EQ(WorkRow(d, 2), "  1 : LECTURE                 3        25        2:05       812");
  EXPECT_EQ(WorkRow(d, 3), "  2 : REPERAGE                1         -        0:40      1000");
  EXPECT_EQ(WorkRow(d, 4), "  3 : LISTE DES MOTS          -         -        -:-         -");
  // FABLE's lesson file also has an &Z entry, but only A, B and Y get a row, so the fourth
  // exercise row must be blank.
  EXPECT_EQ(WorkRow(d, 5), "");
  EXPECT_EQ(d.Text(50, 23, 1), kPressed);  // Détail
  EXPECT_EQ(d.Text(70, 23, 1), kRaised);
}

TEST_F(ViewerClassroom, AStudentInTheTableIsHighlighted) {
  Script s;
  PickStudent(s, 2);
  Scores(s).Snap("scores");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(27, 4, 29), "MEILLEURS SCORES POUR : FABLE");
  EXPECT_EQ(v.Text(16, 7, 1), kRaised);  // the table's frame
  EXPECT_EQ(v.Text(17, 8, 49), " ZOE        6B            2900           5. 3.26 ");
  // MARIE is stored third in the file but shown second, as the table is ordered by falling total:
  // 2900, 1812, 1500.
  EXPECT_EQ(v.Text(17, 9, 49), " MARIE      6A            1812           5. 3.26 ");
  EXPECT_EQ(v.Text(17, 10, 49), " ANNE       6A            1500           5. 3.26 ");
  EXPECT_EQ(TrimRight(v.Text(17, 11, 48)), "");
  EXPECT_EQ(v.Attr(17, 8), kNormal);
  EXPECT_EQ(v.Attr(17, 9), kHighlight);
  EXPECT_EQ(v.Attr(65, 9), kHighlight);
  EXPECT_EQ(v.Attr(17, 10), kNormal);
  EXPECT_EQ(TrimRight(v.Text(2, 20, 78)), "");  // no extra line
  EXPECT_EQ(v.Text(70, 23, 1), kPressed);
}

TEST_F(ViewerClassroom, AStudentNotInTheTableGetsTheExtraLine) {
  Script s;
  PickStudent(s, 3);
  Scores(s).Snap("scores");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(17, 8, 10), " ZOE      ");
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(v.Attr(17, r), kNormal);
  // PAUL has FABLE results but no entry in the table, so the total of his own records, 1200, is
  // shown on a separate highlighted line. It is 46 columns wide, 17 to 62, against 49 for a table
  // row.
  EXPECT_EQ(v.Text(17, 20, 46), " PAUL                     1200                ");
  EXPECT_EQ(v.Attr(17, 20), kHighlight);
  EXPECT_EQ(v.Attr(62, 20), kHighlight);
}

TEST_F(ViewerClassroom, ALessonTheStudentNeverDidHasNoHighlightNorExtraLine) {
  Script s;
  PickStudent(s, 3);
  Scores(s);
  s.Type("L").Snap("lessons");
  s.Key("Down").Key("Enter").Snap("conte");
  auto& p = Run(s);
  const Snapshot& lessons = p.Snapshots()[0];
  // The picker keeps the order of the best scores file; sorted by name, CONTE would come first.
  EXPECT_EQ(lessons.Text(2, 3, 8), "FABLE   ");
  EXPECT_EQ(lessons.Text(2, 4, 8), "CONTE   ");
  EXPECT_TRUE(lessons.Contains("Sélectionner la leçon"));
  const Snapshot& v = p.Snapshots()[1];
  EXPECT_EQ(v.Text(2, 1, 19), "PAUL     ║ CONTE   ");
  EXPECT_EQ(v.Text(27, 4, 29), "MEILLEURS SCORES POUR : CONTE");
  EXPECT_EQ(v.Text(17, 8, 49), " ZOE        6B            2000           5. 3.26 ");
  EXPECT_EQ(v.Text(17, 9, 49), " LEA        5C            1100           5. 3.26 ");
  EXPECT_EQ(v.Attr(17, 8), kNormal);
  EXPECT_EQ(v.Attr(17, 9), kNormal);
  // The extra line needs results for the selected lesson, and PAUL has none for CONTE.
  EXPECT_EQ(TrimRight(v.Text(2, 20, 78)), "");
}

TEST_F(ViewerClassroom, GlobalListsTheLessonsWithTotals) {
  Script s;
  PickStudent(s, 2);
  Global(s).Snap("global");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(27, 4, 31), "DERNIERS RESULTATS POUR : MARIE");
  EXPECT_EQ(v.Text(16, 7, 1), kRaised);
  // Each total is the sum of the lesson's exercise scores: 1000 + 350 = 1350 for CONTE.
  EXPECT_EQ(v.Text(31, 8, 20), " CONTE         1350 ");
  EXPECT_EQ(v.Text(31, 9, 20), " FABLE         1812 ");
  EXPECT_EQ(v.Attr(31, 8), kNormal);
  EXPECT_EQ(v.Attr(31, 9), kHighlight);  // the selected lesson
  EXPECT_EQ(TrimRight(v.Text(17, 10, 48)), "");
  EXPECT_EQ(v.Text(60, 23, 1), kPressed);  // Global
}

TEST_F(ViewerClassroom, GlobalThenAnotherLessonShowsItsDetail) {
  Script s;
  PickStudent(s, 2);
  Global(s);
  s.Type("L").Snap("records");
  // Enter alone takes the first record, CONTE, although FABLE is the selected lesson, and the
  // choice leaves Global for Detail.
  s.Key("Enter").Snap("detail");
  auto& p = Run(s);
  const Snapshot& records = p.Snapshots()[0];
  EXPECT_EQ(records.Text(2, 3, 8), "CONTE   ");
  EXPECT_EQ(records.Text(2, 4, 8), "FABLE   ");
  EXPECT_EQ(TrimRight(records.Text(2, 5, 8)), "");
  const Snapshot& d = p.Snapshots()[1];
  EXPECT_EQ(d.Text(2, 1, 19), "MARIE    ║ CONTE   ");
  EXPECT_EQ(WorkRow(d, 2), "  1 : LECTURE                 1         -        0:30      1000");
  // Rows are numbered by their place in the lesson: CONTE has no B exercise, so the word list is 2
  // here and 3 in FABLE.
  EXPECT_EQ(WorkRow(d, 3), "  2 : LISTE DES MOTS          1         -        0:20       350");
}

TEST_F(ViewerClassroom, AnotherStudentOnTheSameLessonShowsTheirResults) {
  Script s;
  PickStudent(s, 2);
  PickStudent(s, 3).Snap("paul");
  auto& p = Run(s);
  const Snapshot& d = p.Snapshots()[0];
  EXPECT_EQ(d.Text(2, 1, 19), "PAUL     ║ FABLE   ");
  EXPECT_EQ(WorkRow(d, 2), "  1 : LECTURE                 1         -        1:00       500");
  EXPECT_EQ(WorkRow(d, 3), "  2 : REPERAGE                2        50        3:20       400");
}

TEST_F(ViewerClassroom, AStudentWithoutTheLessonGoesToGlobal) {
  // MARIE's FABLE is open; LEA has FABLE too, PAUL has no CONTE.
  Script s;
  PickStudent(s, 2);
  PickLesson(s, 1);  // CONTE, from MARIE's records
  PickStudent(s, 3).Snap("paul");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  // The selected lesson stays CONTE in the status line even though PAUL has no record of it, which
  // is why no row of his totals is highlighted.
  EXPECT_EQ(v.Text(2, 1, 19), "PAUL     ║ CONTE   ");
  EXPECT_EQ(v.Text(27, 4, 30), "DERNIERS RESULTATS POUR : PAUL");
  EXPECT_EQ(v.Text(31, 8, 20), " FABLE         1200 ");
  EXPECT_EQ(v.Attr(31, 8), kNormal);
}

TEST_F(ViewerClassroom, DetailFromGlobalFallsBackToTheCurrentLesson) {
  Script s;
  PickStudent(s, 2);
  PickLesson(s, 1);   // CONTE
  PickStudent(s, 3);  // PAUL: Global, CONTE still selected
  s.Type("D").Snap("detail");
  auto& p = Run(s);
  const Snapshot& d = p.Snapshots()[0];
  // With no CONTE record to show, Detail switches to FABLE, the lesson flagged as current in
  // PAUL's file, and the status line follows.
  EXPECT_EQ(d.Text(2, 1, 19), "PAUL     ║ FABLE   ");
  EXPECT_EQ(WorkRow(d, 2), "  1 : LECTURE                 1         -        1:00       500");
}

// One run passes through four refusals, and the exact list also proves that the steps between them
// give no note. Picking LEA while CONTE is selected leads to her totals without complaint; D then
// opens LECON3, her current lesson, for which no scores are stored.
TEST_F(ViewerClassroom, NotesForMissingSelections) {
  Script s;
  s.Type("D");        // Détail without a student
  s.Click(63, 24);    // Global without a student
  PickStudent(s, 3);  // PAUL, FABLE
  Scores(s);
  PickLesson(s, 2);  // CONTE: PAUL never did it
  s.Type("D");
  PickStudent(s, 1);  // LEA never did CONTE: her totals
  s.Type("D");        // her current lesson, which has no scores
  Scores(s).Snap("lecon3");
  auto& p = Run(s);
  EXPECT_EQ(p.notes,
            (std::vector<std::string>{"Pas d'élève sélectionné", "Pas d'élève sélectionné",
                                      "Résultats non disponibles", "Scores non disponibles"}));
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "LEA      ║ LECON3  ");
  for (int r = 1; r <= 19; ++r) EXPECT_EQ(WorkRow(v, r), "") << r;
}

TEST_F(ViewerClassroom, ACancelledPickChangesNothing) {
  Script s;
  s.Type("E").Key("Esc").Snap("student");
  s.Type("L").Key("Esc").Snap("lesson");
  auto& p = Run(s);
  for (const Snapshot& v : p.Snapshots()) {
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(WorkRow(v, r), "") << v.label << r;
    EXPECT_EQ(v.Text(2, 1, 8), "        ") << v.label;
    EXPECT_EQ(v.Text(13, 1, 8), "        ") << v.label;
  }
}

TEST_F(ViewerClassroom, EachViewHasItsOwnHotKeySoTheKeyboardReachesThemAll) {
  Script s;
  PickStudent(s, 3).Snap("detail");  // PAUL
  // The lower case g checks that the hot keys ignore case.
  s.Type("g").Snap("global").Type("S").Snap("scores").Type("D").Snap("back");
  auto& p = Run(s, {"C"});  // keyboard only
  const std::vector<std::pair<const char*, int>> pressed = {
      {"detail", 50}, {"global", 60}, {"scores", 70}, {"back", 50}};
  ASSERT_EQ(p.Snapshots().size(), pressed.size());
  for (std::size_t i = 0; i < pressed.size(); ++i) {
    const Snapshot& v = p.Snapshots()[i];
    EXPECT_EQ(v.label, pressed[i].first);
    // Exactly one of the three buttons may be pressed in each view, so all of them are checked,
    // not just the active one.
    for (int col : {50, 60, 70})
      EXPECT_EQ(v.Text(col, 23, 1), col == pressed[i].second ? kPressed : kRaised) << v.label;
  }
  EXPECT_EQ(p.Snapshots()[1].Text(27, 4, 30), "DERNIERS RESULTATS POUR : PAUL");
  EXPECT_EQ(p.Snapshots()[2].Text(27, 4, 29), "MEILLEURS SCORES POUR : FABLE");
}

TEST_F(ViewerClassroom, WithoutBestScoresTheViewerOpensOnTheStudents) {
  fs::remove("OMBI.SCO");
  Reset();
  Script s;
  // The picker is already open after the title, so no E is sent first. Esc closes it and leaves an
  // empty Scores view.
  s.Snap("picker").Key("Esc").Snap("empty");
  PickStudent(s, 3).Snap("paul");
  s.Type("S").Snap("scores");
  auto& p = Run(s);
  const Snapshot& picker = p.Snapshots()[0];
  EXPECT_EQ(picker.Text(2, 3, 10), "LEA      |");
  EXPECT_EQ(picker.Text(2, 5, 8), "PAUL    ");
  const Snapshot& empty = p.Snapshots()[1];
  for (int r = 1; r <= 19; ++r) EXPECT_EQ(WorkRow(empty, r), "") << r;
  EXPECT_EQ(empty.Text(70, 23, 1), kPressed);  // Scores
  EXPECT_EQ(p.Snapshots()[2].Text(2, 1, 19), "PAUL     ║ FABLE   ");
  EXPECT_EQ(p.Snapshots()[2].Text(50, 23, 1), kPressed);  // Détail
  EXPECT_EQ(p.notes, std::vector<std::string>{"Scores non disponibles"});
  EXPECT_EQ(p.Snapshots()[3].Text(70, 23, 1), kPressed);
}

TEST_F(ViewerClassroom, NoBestScoresFileNorResultsEndsWithTheNotice) {
  for (const char* name : {"MARIE.ELV", "PAUL.ELV", "LEA.ELV"}) fs::remove(name);
  // An empty best scores file and a missing one must end the same way; nullptr stands for the
  // missing file.
  for (const char* bytes : std::vector<const char*>{"", nullptr}) {
    fs::remove("OMBI.SCO");
    if (bytes) Bytes("OMBI.SCO", bytes);
    Reset();
    // Run is not used here: the viewer ends on its own after the notice, with no Fin key to wait
    // for.
    ScriptedPlatform p(Script().Key("Enter"));
    p.Run(RunViewerProgram);
    EXPECT_EQ(p.ExitCode(), 0);
    EXPECT_EQ(p.Current().Text(1, 1, 30), "Pas de trace élève enregistrée");
    EXPECT_TRUE(p.KeepsScreenOnExit());
    EXPECT_EQ(TrimRight(p.Current().Row(24)), "");
    EXPECT_EQ(p.Current().Attr(1, 24), 0x07);
    // Checked inside the loop because the next pass calls Reset, which would hide a change made in
    // this one.
    EXPECT_EQ(Files(), before_);
  }
}

TEST_F(ViewerClassroom, ALessonThatIsNotReadIsNoted) {
  fs::create_directory("keep");
  fs::rename("FABLE.OMD", "keep/FABLE.OMD");
  struct Case {
    const char* what;
    const char* note;
  } cases[] = {{"missing", "Leçon non disponible : FABLE"},
               {"directory", "Leçon non disponible : FABLE"},
               {"link", "Lien refusé : FABLE.OMD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left. remove_all deletes a link itself and not its target, so
    // keep/FABLE.OMD survives for the link case, and the missing case needs no further step.
    fs::remove_all("FABLE.OMD");
    if (std::string(c.what) == "directory") fs::create_directory("FABLE.OMD");
    if (std::string(c.what) == "link") fs::create_symlink("keep/FABLE.OMD", "FABLE.OMD");
    Reset();
    Script s;
    PickStudent(s, 3);  // PAUL, whose lesson is FABLE
    auto& p = Run(s);
    EXPECT_EQ(p.notes, std::vector<std::string>{c.note});
  }
}

TEST_F(ViewerClassroom, ABestScoresLinkIsRefusedWithAMessage) {
  fs::create_directory("keep");
  fs::rename("OMBI.SCO", "keep/OMBI.SCO");
  fs::create_symlink("keep/OMBI.SCO", "OMBI.SCO");
  Reset();
  // Read as no best scores: the results files are still there to be seen.
  auto& p = Run(Script().Snap("picker").Key("Esc"));
  EXPECT_EQ(p.notes, std::vector<std::string>{"Lien refusé : OMBI.SCO"});
  EXPECT_EQ(p.Snapshots()[0].Text(2, 3, 10), "LEA      |");
}

// Longer than the lines of 1000 lessons: damaged, read no further, and the
// results files are still there to be seen.
TEST_F(ViewerClassroom, ABestScoresFileBeyondItsBoundIsDamaged) {
  // One byte over the limit, the smallest size that must be refused.
  Bytes("OMBI.SCO", std::string(kMaxScoreFileBytes + 1, ' '));
  Reset();
  auto& p = Run(Script().Snap("picker").Key("Esc"));
  EXPECT_EQ(p.notes, std::vector<std::string>{"Fichier endommagé : OMBI.SCO"});
  EXPECT_EQ(p.Snapshots()[0].Text(2, 3, 10), "LEA      |");
}

// Longer than 1920 bytes: damaged, read no further, named and not shown.
TEST_F(ViewerClassroom, AResultsFileBeyond1920BytesIsNamedAndNotShown) {
  StudentRecord r;
  r.lessons[0] = Record("FABLE", true, {{"A", 1, 0, 10, 700}});
  // The extra byte takes a well-formed file just past its full length. BOB sorts before LEA, so
  // the file is the first in the picker.
  Bytes("BOB.ELV", EncodeStudentRecord(r) + "x");
  Reset();
  Script s;
  PickStudent(s, 1).Snap("after");
  auto& p = Run(s);
  EXPECT_EQ(p.notes, std::vector<std::string>{"Fichier endommagé : BOB.ELV"});
  EXPECT_NE(p.Snapshots()[0].Text(2, 1, 8), "BOB     ");
}

TEST_F(ViewerClassroom, ATruncatedResultsFileShowsItsWholeRecords) {
  StudentRecord r;
  r.lessons[0] = Record("FABLE", false, {{"A", 1, 0, 10, 700}});
  r.lessons[1] = Record("CONTE", true, {{"A", 1, 0, 10, 600}, {"Y", 1, 0, 5, 100}});
  r.lessons[2] = Record("LECON3", false, {{"A", 1, 0, 10, 1000}});
  // Cuts the file 100 bytes into the third record. FABLE and CONTE are whole and must be shown;
  // LECON3 must not appear.
  Bytes("BOB.ELV", EncodeStudentRecord(r).substr(0, 2 * kLessonRecordSize + 100));
  Reset();
  Script s;
  PickStudent(s, 1).Snap("detail");
  Global(s).Snap("global");
  auto& p = Run(s);
  // CONTE opens rather than the first record because it carries the current flag.
  EXPECT_EQ(p.Snapshots()[0].Text(2, 1, 19), "BOB      ║ CONTE   ");
  EXPECT_EQ(WorkRow(p.Snapshots()[0], 3),
            "  2 : LISTE DES MOTS          1         -        0:05       100");
  const Snapshot& g = p.Snapshots()[1];
  EXPECT_EQ(g.Text(31, 8, 20), " FABLE          700 ");
  // 600 + 100 = 700, the same total as FABLE, and the rows keep the order of the file.
  EXPECT_EQ(g.Text(31, 9, 20), " CONTE          700 ");
  EXPECT_EQ(TrimRight(g.Text(31, 10, 20)), "");
}

TEST_F(ViewerClassroom, AnUnreadableResultsFileBeepsAndKeepsThePreviousStudent) {
  // Ten bytes, too short for even one record, unlike the truncated file above, so there is nothing
  // to show and MARIE must stay on screen.
  Bytes("BOB.ELV", "trop court");
  Reset();
  Script s;
  PickStudent(s, 3);                // MARIE
  PickStudent(s, 1).Snap("after");  // BOB
  auto& p = Run(s);
  EXPECT_GE(p.Bells(), 1);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "MARIE    ║ FABLE   ");
  EXPECT_EQ(WorkRow(v, 2), "  1 : LECTURE                 3        25        2:05       812");
}

TEST_F(ViewerClassroom, AResultsFileLinkIsNotFollowed) {
  // BOB.ELV names PAUL's results: the viewer must not show them as BOB's.
  fs::create_directory("keep");
  // A copy, not a move: PAUL.ELV stays in place, so the picker lists four students and the link is
  // the only odd one.
  fs::copy_file("PAUL.ELV", "keep/PAUL.ELV");
  fs::create_symlink("keep/PAUL.ELV", "BOB.ELV");
  Reset();
  Script s;
  PickStudent(s, 3);                // MARIE (BOB, LEA, MARIE, PAUL)
  PickStudent(s, 1).Snap("after");  // BOB
  auto& p = Run(s);
  EXPECT_EQ(p.notes, std::vector<std::string>{"Lien refusé : BOB.ELV"});
  EXPECT_GE(p.Bells(), 1);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "MARIE    ║ FABLE   ");
}

TEST_F(ViewerClassroom, GarbageResultsAndLessonFilesNeverStopTheViewer) {
  std::string garbage;
  // Noise that is the same on every run. As 131 is odd, each stretch of 256 bytes holds every byte
  // value once, control characters and zero included.
  for (int i = 0; i < 1920; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  Bytes("BOB.ELV", garbage);
  Bytes("FABLE.OMD", "not a lesson\r\n");
  Reset();
  Script s;
  PickStudent(s, 3).Snap("marie");  // her FABLE lesson file is damaged
  PickStudent(s, 1);                // BOB's file is noise
  Global(s);
  Scores(s);
  s.Type("D").Type("L").Key("Enter").Snap("bob");
  auto& p = Run(s);
  // Searches for the note instead of comparing the whole list, since the noise may cause others as
  // well.
  EXPECT_NE(std::find(p.notes.begin(), p.notes.end(), "Fichier incorrect"), p.notes.end());
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "MARIE    ║ FABLE   ");
  // The results are intact but the lesson file is not, so the headings appear without any exercise
  // row.
  EXPECT_EQ(WorkRow(v, 1), "      EXERCICES           Passages    Aides     Temps     Score");
  EXPECT_EQ(WorkRow(v, 2), "");
  EXPECT_EQ(p.Snapshots()[1].Text(2, 1, 8), "BOB     ");
}

TEST_F(ViewerClassroom, AGarbageBestScoresFileIsShownAsFarAsItReads) {
  // One readable line comes before the noise; it must still be shown, with MARIE highlighted as
  // usual.
  std::string garbage = "FABLE   MARIE   6A  5. 3.26 1812\r\n";
  for (int i = 0; i < 700; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  Bytes("OMBI.SCO", garbage);
  Reset();
  Script s;
  PickStudent(s, 2);
  Scores(s).Snap("scores");
  // Nothing is asserted on the last lesson, whose name comes from noise: Run's own check that the
  // viewer still exits with code 0 is the test.
  s.Type("L").Key("Ctrl-End").Key("Enter").Snap("last");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(17, 8, 49), " MARIE      6A            1812           5. 3.26 ");
  EXPECT_EQ(v.Attr(17, 8), kHighlight);
  EXPECT_EQ(TrimRight(v.Text(2, 20, 78)), "");
}

TEST_F(ViewerClassroom, OnlyTheFirstHundredLessonsCanBePicked) {
  std::string bytes;
  // The to_string temporary lives until the end of this statement, so the borrowed pointer is
  // still valid while ScoreLine copies the entry.
  for (int i = 1; i <= 120; ++i)
    bytes += ScoreLine("L" + std::to_string(i), {{"ZOE", "6B", std::to_string(i).c_str()}});
  Bytes("OMBI.SCO", bytes);
  Reset();
  Script s;
  s.Type("L").Key("Ctrl-End").Key("Enter").Snap("last");
  auto& p = Run(s);
  const Snapshot& v = p.Snapshots()[0];
  // Ctrl-End stops at the hundredth of 120 lessons. L100 also shows that the list keeps file
  // order, as sorting by name would end elsewhere.
  EXPECT_EQ(v.Text(2, 1, 19), "         ║ L100    ");
  EXPECT_EQ(v.Text(27, 4, 28), "MEILLEURS SCORES POUR : L100");
  // The total is given without padding, so "100" starts one column further left than the digits of
  // " 2900" do.
  EXPECT_EQ(v.Text(17, 8, 30), " ZOE        6B           100  ");
}

TEST_F(ViewerClassroom, AStudentWithNoLessonBeepsAndShowsEmptyTotals) {
  Student("NOEL", {});
  Reset();
  Script s;
  // NOEL falls between MARIE and PAUL, hence 3. With no record to open, the viewer goes to Global
  // and shows an empty table.
  PickStudent(s, 3).Snap("noel");
  auto& p = Run(s);
  EXPECT_GE(p.Bells(), 1);
  const Snapshot& v = p.Snapshots()[0];
  EXPECT_EQ(v.Text(2, 1, 19), "NOEL     ║         ");
  EXPECT_EQ(v.Text(27, 4, 30), "DERNIERS RESULTATS POUR : NOEL");
  for (int r = 8; r <= 17; ++r) EXPECT_EQ(TrimRight(v.Text(17, r, 48)), "") << r;
  EXPECT_EQ(v.Text(60, 23, 1), kPressed);
}

TEST_F(ViewerClassroom, NoStudentFilesEndTheViewerWhenAStudentIsAsked) {
  for (const char* name : {"MARIE.ELV", "PAUL.ELV", "LEA.ELV"}) fs::remove(name);
  Reset();
  // The scores file is still there, so the viewer starts normally and fails only when E asks for a
  // student. Run would not do, as it expects exit code 0.
  ScriptedPlatform p(Script().Key("Enter").Type("E"));
  p.Run(RunViewerProgram);
  EXPECT_EQ(p.ExitCode(), 1);
  EXPECT_TRUE(p.Current().Contains("Pas de fichier sur ce disque ..."));
}

}  // namespace
}  // namespace ombi
