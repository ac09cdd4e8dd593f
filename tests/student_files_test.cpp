/*
 * Exercises the student's side of the disk: asking for a name, reading and writing the result file
 * named after it, and picking names or files from a list. A test hands a scripted set of keys and
 * clicks to Run, calls the routine on a fresh StudentContext, then checks what came back, the
 * screen snapshots and the files left in the working directory. Names are code page 850 inside the
 * program and UTF-8 on disk, so expected values go through Cp on one side and stay plain on the
 * other. Several tests run more than once in the same directory, where earlier files still count.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shared/classroom/FilePicker.h"
#include "shared/classroom/StudentFile.h"
#include "shared/lesson/FileBytes.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"
#include "student/StudentContext.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::StudentDirTest;
namespace fs = std::filesystem;

class StudentFiles : public StudentDirTest {
 protected:
  // Sorted because a directory is walked in no fixed order. Comparing the whole list also catches
  // a stray temporary or backup file that a check on one name would miss.
  static std::vector<std::string> DirNames() {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(".")) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(StudentFiles, NameIsAskedAgainUntilItIsSafeAndComesInUpperCase) {
  // Each refused name rings once; an empty one is asked again silently.
  Script s;
  s.Key("Enter");
  for (const char* bad : {"a/b", "a\\b", "c:x", "..", "x*", "y?", "a.elv", "ab.", "*"})
    s.Type(bad).Key("Enter");
  s.Type("dupont").Key("Enter");
  std::string name;
  auto p = Run(s, [&](StudentContext& ctx) { SelectStudent(ctx, ctx.student, name); });
  EXPECT_EQ(name, "DUPONT");
  // Nine refused names in the loop, one bell each; the empty answer before them and the accepted
  // "dupont" add none.
  EXPECT_EQ(p->Bells(), 9);
}

TEST_F(StudentFiles, NamesWithAccentsApostrophesBlanksAndSignsAreTaken) {
  struct Case {
    const char* typed;
    const char* name;  // upper case on a to z only
  };
  // Accented letters keep the case they were typed in: "Noël" gives "NOëL" and not "NOËL". The
  // last case loses its outer blanks, while "le roi" keeps the one inside.
  for (const Case& c : std::vector<Case>{{"Éric", "ÉRIC"},
                                         {"Noël", "NOëL"},
                                         {"Maëlle", "MAëLLE"},
                                         {"Gaëtan", "GAëTAN"},
                                         {"Çédric", "ÇéDRIC"},
                                         {"ÈÊËÉ", "ÈÊËÉ"},
                                         {"o'hara", "O'HARA"},
                                         {"le roi", "LE ROI"},
                                         {"a+b", "A+B"},
                                         {"  zoé  ", "ZOé"}}) {
    std::string name;
    auto p = Run(Script().Type(c.typed).Key("Enter"), [&](StudentContext& ctx) {
      SelectStudent(ctx, ctx.student, name);
      bool found = true;
      ReadStudentFile(ctx, ctx.student, name, found);
      EXPECT_TRUE(WriteStudentFile(ctx, ctx.student, name));
    });
    // The chosen name is held in code page 850, so the UTF-8 literal is converted before
    // comparing. The file on disk is looked up with the unconverted literal, because its name is
    // written in UTF-8.
    EXPECT_EQ(name, Cp(c.name)) << c.typed;
    EXPECT_EQ(p->Bells(), 0) << c.typed;
    EXPECT_TRUE(fs::exists(std::string(c.name) + ".ELV")) << c.typed;
  }
}

TEST_F(StudentFiles, NameRule) {
  EXPECT_TRUE(IsSafeStudentName("DUPONT"));
  EXPECT_TRUE(IsSafeStudentName("JEAN-LUC"));
  EXPECT_TRUE(IsSafeStudentName("A_2"));
  EXPECT_TRUE(IsSafeStudentName(Cp("éLODIE")));
  // Signs are accepted, even ones a shell would treat specially, and so are bytes above 0x7F. The
  // literal is split before the A because a hex escape takes as many hex digits as follow it, and
  // A is one.
  for (std::string good : {"A B", "O'HARA", "A+B", "[1]", "#%&<>|\"",
                           "\xFE\xFF"
                           "A"})
    EXPECT_TRUE(IsSafeStudentName(good)) << good;
  // Refused are the empty name, one of eleven characters (the longest accepted above has eight),
  // dots, separators and wildcards, a blank at either end and control bytes. 0xFF is the no-break
  // space of code page 850, so leading it counts as a blank, yet it passes above in second place.
  for (std::string bad :
       {"", "TOOLONGNAME", "A.B", "A/B", "A\\B", "C:", "*", "?", " A", "A ", "A\x7F",
        "\xFF"
        "A",
        "\x01"
        "A"})
    EXPECT_FALSE(IsSafeStudentName(bad)) << bad;
}

TEST_F(StudentFiles, AnAccentedNameGetsAReadableFileName) {
  std::string name;
  Run(Script().Type("élodie").Key("Enter"), [&](StudentContext& ctx) {
    SelectStudent(ctx, ctx.student, name);
    // Starts as the opposite of the expected answer, so the check below proves that the read set
    // it.
    bool found = true;
    ReadStudentFile(ctx, ctx.student, name, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(WriteStudentFile(ctx, ctx.student, name));
  });
  EXPECT_EQ(name, Cp("éLODIE"));
  EXPECT_EQ(DirNames(), std::vector<std::string>{"éLODIE.ELV"});
}

TEST_F(StudentFiles, WrittenFileReadsBackAndACopiedLowerCaseFileIsReplacedNotDoubled) {
  Run(Script(), [](StudentContext& ctx) {
    bool found = true;
    ReadStudentFile(ctx, ctx.student, "DUPONT", found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(ctx.student.record.Lesson(1).Free());
    ctx.student.record.Lesson(1).name = "FABLE";
    ctx.student.record.Lesson(1).Slot(1).score = 998;
    ASSERT_TRUE(WriteStudentFile(ctx, ctx.student, "DUPONT"));
    // Wiping the record in memory means the 998 checked below can come from the file alone.
    ctx.student.record.Clear();
    ReadStudentFile(ctx, ctx.student, "DUPONT", found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ctx.student.record.Lesson(1).Slot(1).score, 998);
  });
  // A result file has a fixed size, however few lessons are filled in; the short-file test relies
  // on this.
  EXPECT_EQ(ReadBytes("DUPONT.ELV").size(), 1920u);

  // Imitates a file copied from a system that lowers names. The next run must find it under
  // "DUPONT" and write back to the same entry, or a case-sensitive disk would end up with two
  // files for one student.
  fs::rename("DUPONT.ELV", "dupont.elv");
  Run(Script(), [](StudentContext& ctx) {
    bool found = false;
    ReadStudentFile(ctx, ctx.student, "DUPONT", found);
    EXPECT_TRUE(found);
    ctx.student.record.Lesson(1).Slot(1).score = 700;
    EXPECT_TRUE(WriteStudentFile(ctx, ctx.student, "DUPONT"));
  });
  EXPECT_EQ(DirNames(), std::vector<std::string>{"dupont.elv"});
  // Byte 18 is the low byte of the first slot's score. 700 is 2 * 256 + 188, so 188 is expected;
  // the earlier 998 would have left 230.
  EXPECT_EQ(static_cast<uint8_t>(ReadBytes("dupont.elv")[10 + 8]), 700 & 0xFF);
}

TEST_F(StudentFiles, AShortFileIsKeptAsideAndTheStudentToldOnce) {
  WriteBytes("DUPONT.ELV", std::string(100, 'z'));
  // The plain backup name is already taken, so the unreadable file has to move to the next one,
  // ".2.bak", without overwriting the older backup.
  WriteBytes("DUPONT.ELV.bak", "older");
  auto p = Run(Script().Snap("notice").Key("Enter"), [](StudentContext& ctx) {
    bool found = true;
    ReadStudentFile(ctx, ctx.student, "DUPONT", found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(ctx.student.record.Lesson(1).Free());
    // Writing works straight after the bad file was moved away: the blank record becomes a new
    // full-size DUPONT.ELV beside the two backups.
    EXPECT_TRUE(WriteStudentFile(ctx, ctx.student, "DUPONT"));
  });
  ASSERT_EQ(p->Snapshots().size(), 1u);
  EXPECT_TRUE(p->Snapshots()[0].Contains("Fichier élève illisible, gardé sous DUPONT.ELV.2.bak"));
  EXPECT_EQ(ReadBytes("DUPONT.ELV.2.bak"), std::string(100, 'z'));
  EXPECT_EQ(ReadBytes("DUPONT.ELV.bak"), "older");
  EXPECT_EQ(ReadBytes("DUPONT.ELV").size(), 1920u);
}

TEST_F(StudentFiles, ViewerModeNeverWritesNorMovesAFile) {
  WriteBytes("DUPONT.ELV", std::string(100, 'z'));
  auto p = Run(Script(), [](StudentContext& ctx) {
    // Same short file as in the previous test, but in this mode it must stay where it is, with no
    // backup made.
    ctx.student.viewerMode = true;
    bool found = true;
    ReadStudentFile(ctx, ctx.student, "DUPONT", found);
    EXPECT_FALSE(found);
    EXPECT_FALSE(WriteStudentFile(ctx, ctx.student, "DUPONT"));
    // MARTIN has no file yet, so this covers creating one as well as replacing one.
    EXPECT_FALSE(WriteStudentFile(ctx, ctx.student, "MARTIN"));
  });
  EXPECT_TRUE(p->Snapshots().empty());
  EXPECT_EQ(DirNames(), std::vector<std::string>{"DUPONT.ELV"});
  EXPECT_EQ(ReadBytes("DUPONT.ELV"), std::string(100, 'z'));
}

TEST_F(StudentFiles, AFailedWriteIsShownAndTheResultsStayInMemory) {
  fs::create_directory("DUPONT.ELV");  // nothing can be renamed over it
  auto p = Run(Script().Snap("error").Type("x"), [](StudentContext& ctx) {
    ctx.student.record.Lesson(1).name = "FABLE";
    EXPECT_FALSE(WriteStudentFile(ctx, ctx.student, "DUPONT"));
    EXPECT_EQ(ctx.student.record.Lesson(1).name, "FABLE");
  });
  ASSERT_EQ(p->Snapshots().size(), 1u);
  EXPECT_TRUE(p->Snapshots()[0].Contains("Erreur en écriture ..."));
  // The "x" queued after the snapshot is still unread: showing the error does not use up a key of
  // the student's.
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_EQ(DirNames(), std::vector<std::string>{"DUPONT.ELV"});  // no temporary file left
}

TEST_F(StudentFiles, AWriteInterruptedMidFileLeavesTheOldFileWhole) {
  StudentRecord old;
  old.Lesson(1).name = "OLD";
  const std::string oldBytes = EncodeStudentRecord(old);
  WriteBytes("DUPONT.ELV", oldBytes);
  StudentRecord fresh;
  fresh.Lesson(1).name = "NEW";
  const std::string newBytes = EncodeStudentRecord(fresh);

  // The child may write only 1000 bytes per file: the disk "fills" mid-record.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The size limit is set in a child because it would otherwise bind the test program too. SIGXFSZ
  // is ignored there so that the oversized write returns an error instead of killing the process.
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes is about half of the 1920 a record takes, so the write breaks off inside the new
    // contents.
    rlimit lim{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    ::_exit(WriteFileAtomically("DUPONT.ELV", newBytes) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal would also leave the old file whole, so a normal exit is required
  // first.
  ASSERT_TRUE(WIFEXITED(status));
  // The child's exit code is reversed: 0 means that the write reported failure, 1 that it claimed
  // success.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_EQ(ReadBytes("DUPONT.ELV"), oldBytes);
  EXPECT_EQ(DirNames(), std::vector<std::string>{"DUPONT.ELV"});

  // The same bytes go through without the limit, so the limit was what stopped the child.
  EXPECT_TRUE(WriteFileAtomically("DUPONT.ELV", newBytes));
  EXPECT_EQ(ReadBytes("DUPONT.ELV"), newBytes);
}

TEST_F(StudentFiles, AHangUpWithChangedResultsWritesTheFile) {
  // The unchanged case has to come first. Both runs share the directory, and a file written by the
  // changed one would make the other's check fail.
  for (bool changed : {false, true}) {
    Run(Script().Hangup(), [&](StudentContext& ctx) {
      ctx.student.name = "DUPONT";
      ctx.student.record.Lesson(1).name = "FABLE";
      ctx.student.resultsChanged = changed;
      ArmResultsSaveOnHangup(ctx.platform, ctx.student);
      // The loop has no exit of its own; the scripted hang-up ends the run from inside the wait,
      // and the save armed above happens on the way out.
      for (;;) ctx.platform.WaitInput(-1);
    });
    EXPECT_EQ(fs::exists("DUPONT.ELV"), changed);
  }
  // The lesson name starts at the second byte of the file.
  EXPECT_EQ(ReadBytes("DUPONT.ELV").substr(1, 5), "FABLE");
}

// The picker.

std::vector<std::string> Names(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) {
    char buf[8];
    // Padding with zeros makes alphabetical order match numeric order up to 999, so a name's
    // number is also its place in the list.
    std::snprintf(buf, sizeof buf, "N%03d", i);
    v.push_back(buf);
  }
  return v;
}

TEST_F(StudentFiles, PickerKeys) {
  struct Case {
    std::vector<std::string> keys;
    int picked;  // 0: cancelled
  };
  // The list has 19 rows and 7 columns, so 133 names to a page. Two steps right from 1 give 1 + 2
  // * 19 = 39; End stops at 133; PgDn goes to 134. From there a second PgDn stops at the last
  // name, 150, and PgUp takes off 133 to reach 17. Up on the first name stays put.
  const Case cases[] = {
      {{}, 1},
      {{"Up"}, 1},
      {{"Down", "Down"}, 3},
      {{"Right", "Right"}, 39},
      {{"Right", "Left", "Down"}, 2},
      {{"End"}, 133},
      {{"PgDn", "Down", "Home"}, 134},
      {{"PgDn", "End"}, 150},
      {{"PgDn", "PgDn", "PgUp"}, 17},  // 150 then 17
      {{"Ctrl-End", "Up"}, 149},
      {{"Ctrl-End", "Ctrl-Home"}, 1},
      {{"Down", "x", "F1"}, 2},
      {{"Down", "Esc"}, 0},
  };
  const std::vector<std::string> names = Names(150);
  for (const Case& c : cases) {
    Script s;
    // One-character entries are typed as text, longer ones are sent as named keys.
    for (const auto& k : c.keys) k.size() == 1 ? s.Type(k) : s.Key(k);
    if (c.picked != 0) s.Key("Enter");
    // A preset that no list contains, so that the empty string expected after Esc must have been
    // stored by the picker.
    std::string picked = "?";
    Run(s, [&](StudentContext& ctx) { PickName(ctx, names, picked); });
    EXPECT_EQ(picked, c.picked ? names[c.picked - 1] : "") << ::testing::PrintToString(c.keys);
  }
}

TEST_F(StudentFiles, PageDownWithHundredFortyFilesShowsTheSecondPage) {
  // Empty files are enough, since the picker goes by their names.
  for (const auto& n : Names(140)) WriteBytes(n + ".ELV", "");
  std::string picked;
  auto p = Run(Script().Snap("first").Key("PgDn").Snap("second").Key("Enter"),
               [&](StudentContext& ctx) { PickFile(ctx, "ELV", picked); });
  EXPECT_EQ(picked, "N134");
  const auto& first = p->Snapshots().at(0);
  EXPECT_EQ(first.Text(2, 3, 10), "N001     |");  // sorted, though the directory is not
  EXPECT_EQ(first.Text(2, 4, 4), "N002");
  EXPECT_EQ(first.Text(13, 3, 4), "N020");
  EXPECT_EQ(first.Text(68, 21, 9), "N133     ");  // last column has no bar
  const auto& second = p->Snapshots().at(1);
  EXPECT_EQ(second.Text(2, 3, 4), "N134");
  // The second page holds 140 - 133 = 7 names, on rows 3 to 9, so row 10 is blank.
  EXPECT_EQ(second.Text(2, 9, 4), "N140");
  EXPECT_EQ(second.Text(2, 10, 4), "    ");
  EXPECT_NE(second.Attr(2, 3), second.Attr(2, 4));  // the selected name stands out
}

TEST_F(StudentFiles, AClickSelectsAndASecondClickPicks) {
  const std::vector<std::string> names = Names(30);
  std::string picked;
  // Column 2, third row: name 22. A click below the list is ignored; one past
  // the last name of a column stops at the last name.
  Run(Script().Click(14, 5).Click(40, 23).Click(14, 5),
      [&](StudentContext& ctx) { PickName(ctx, names, picked); });
  // Column 2 begins with name 20 on row 3, so row 5 is name 22. The click on row 23 lies below the
  // last list row, 21, and leaves the selection alone, which is why the third click counts as the
  // second on that name.
  EXPECT_EQ(picked, "N022");
  Run(Script().Click(14, 20).Click(14, 20).Key("Enter"),
      [&](StudentContext& ctx) { PickName(ctx, names, picked); });
  EXPECT_EQ(picked, "N030");  // the row ran past the end: selected only, then Enter
}

TEST_F(StudentFiles, ListFilesMatchesTheExtensionInAnyCaseAndShowsUtf8NamesInCodePage850) {
  WriteBytes("fable.omd", "");
  WriteBytes("CONTE.Omd", "");
  WriteBytes("été.OMD", "");
  WriteBytes("toolongname.OMD", "");
  WriteBytes("a.b.OMD", "");
  WriteBytes("notes.txt", "");
  // These characters have no code page 850 form, so the file is left out of the list instead of
  // being shown garbled.
  WriteBytes("日本.OMD", "");
  fs::create_directory("DOSSIER.OMD");
  std::vector<std::string> names = ListFiles("OMD");
  SortNames(names);
  // Left out are the name over eight characters, the one with an inner dot, the other extension
  // and the directory. In the order, é sorts as e, between C and f, and capitals do not come
  // first.
  EXPECT_EQ(names, (std::vector<std::string>{"CONTE", Cp("été"), "fable"}));
}

TEST_F(StudentFiles, TheLessonPickerShowsTheLessonsInNameOrder) {
  for (const char* n : {"L10", "zoo", "L03", "Éric", "ecole", "L06", "Abeille", "élan"})
    WriteBytes(std::string(n) + ".OMD", "");
  std::string picked;
  auto p = Run(Script().Snap("list").Key("Enter"),
               [&](StudentContext& ctx) { PickFile(ctx, "OMD", picked); });
  EXPECT_EQ(picked, "Abeille");
  std::vector<std::string> shown;
  // Eight files were written, so they fill rows 3 to 10 of the first column.
  for (int row = 3; row <= 10; ++row)
    shown.push_back(support::TrimRight(p->Snapshots().at(0).Text(2, row, 8)));
  EXPECT_EQ(shown, (std::vector<std::string>{"Abeille", "ecole", "élan", "Éric", "L03", "L06",
                                             "L10", "zoo"}));
}

TEST_F(StudentFiles, NoFileOfTheExtensionEndsTheProgram) {
  std::string picked;
  auto p = Run(Script(), [&](StudentContext& ctx) { PickFile(ctx, "ELV", picked); });
  // With nothing to choose from, PickFile ends the program with code 1, and its message is still
  // on the screen afterwards.
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_TRUE(p->Current().Contains("Pas de fichier sur ce disque ..."));
}

}  // namespace
}  // namespace ombi
