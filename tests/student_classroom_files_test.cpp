// The classroom directory under attack, whole runs of ombi in a temporary
// directory: links in place of its files, a kill and a full disk while the
// best scores are written, the temporary files a kill leaves, and lessons
// that cannot be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/classroom/BestScores.h"
#include "shared/classroom/StudentRecords.h"
#include "shared/lesson/FileBytes.h"
#include "student/StudentProgram.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NotingPlatform.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::NotingPlatform;
using support::StudentDirTest;
namespace fs = std::filesystem;

// A best-scores line of 251 characters and CR LF with one entry.
std::string ScoreLine(const std::string& lesson, const std::string& entry) {
  std::string s = lesson;
  s.resize(8, ' ');
  s += entry;
  s.resize(248, ' ');
  return s + "  #\r\n";
}

// Ten lessons' tables: 2530 bytes, more than a results file.
std::string OtherTables() {
  std::string s;
  for (int i = 0; i < 10; ++i)
    s += ScoreLine("CONTE" + std::to_string(i), "ZOE     6B  1. 1.26  900");
  return s;
}

class ClassroomFiles : public StudentDirTest {
 protected:
  void SetUp() override {
    StudentDirTest::SetUp();
    fs::create_directory("outside");
  }

  // Title, a new student's name, the only lesson in the picker, its reading
  // played once, then "Fin", which writes the results and the best scores.
  static Script ReadAndLeave(const char* name) {
    Script s;
    s.Key("Enter").Type(name).Key("Enter").Key("Enter");
    s.Type("c").Key("Esc").Key("Enter").Type("f");
    return s;
  }

  static std::unique_ptr<NotingPlatform> Ombi(Script script) {
    auto p = std::make_unique<NotingPlatform>(std::move(script));
    p->Run(RunStudentProgram);
    return p;
  }

  // The names of the directory's temporary files of the atomic writes.
  static std::vector<std::string> Temporaries() {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(".")) {
      const std::string n = e.path().filename().string();
      if (n.size() > 7 && n[0] == '.' && n[n.size() - 7] == '.' && !n.ends_with(".lock"))
        v.push_back(n);
    }
    std::sort(v.begin(), v.end());
    return v;
  }

  // Runs ombi in a child process that may write files of at most limit
  // bytes: past it the child is killed (a kill in the middle of a write), or,
  // with full set, each write fails as on a full disk. The child's exit
  // status: the program's exit code once it said "Erreur en écriture ...",
  // else 100.
  static int OmbiWithFileLimit(Script script, rlim_t limit, bool full) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
      rlimit none{0, 0};
      ::setrlimit(RLIMIT_CORE, &none);
      rlimit lim{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &lim);
      ScriptedPlatform p(std::move(script));
      p.Run(RunStudentProgram);
      bool told = false;
      for (const Snapshot& s : p.Snapshots()) told = told || s.Contains("Erreur en écriture ...");
      ::_exit(p.Exited() && told ? p.ExitCode() : 100);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }
};

// A link named OMBI.SCO: ombi neither appends to the file outside the
// classroom nor creates the missing target of a dangling one.
TEST_F(ClassroomFiles, ABestScoresLinkIsRefusedWithAMessage) {
  WriteLesson("FABLE.OMD", 1);
  const std::string outside = ScoreLine("FABLE", "ZOE     6B  1. 1.26  900");
  WriteBytes("outside/SCORES", outside);
  for (const char* target : {"outside/SCORES", "outside/NEW.SCO"}) {
    SCOPED_TRACE(target);
    fs::remove("OMBI.SCO");
    fs::remove("MARIE.ELV");
    fs::create_symlink(target, "OMBI.SCO");
    Script s = ReadAndLeave("marie");
    s.Snap("refused").Key("Enter");
    auto p = Ombi(std::move(s));
    ASSERT_TRUE(p->Exited()) << p->Report();
    EXPECT_EQ(p->ExitCode(), kExitResultsNotSaved);  // the best score was not kept
    ASSERT_EQ(p->Snapshots().size(), 1u);
    EXPECT_TRUE(p->Snapshots()[0].Contains("Lien refusé : OMBI.SCO")) << p->Snapshots()[0].Screen();
    EXPECT_FALSE(p->Snapshots()[0].Contains("MEILLEURS SCORES"));
    EXPECT_TRUE(fs::is_symlink("OMBI.SCO"));
    EXPECT_EQ(ReadBytes("outside/SCORES"), outside);
    EXPECT_FALSE(fs::exists("outside/NEW.SCO"));
    EXPECT_EQ(ReadBytes("MARIE.ELV").size(), kStudentRecordSize);  // the results are kept
  }
}

// A link named MARIE.ELV to another student's file: neither read nor
// written; it is kept aside and MARIE starts a file of her own.
TEST_F(ClassroomFiles, AResultsFileLinkIsRefusedAndKeptAside) {
  WriteLesson("FABLE.OMD", 1);
  StudentRecord other;
  other.Lesson(1).name = "FABLE";
  other.Lesson(1).current = 1;
  other.Lesson(1).Slot(1).code = "A";
  other.Lesson(1).Slot(1).passages = 1;
  other.Lesson(1).Slot(1).score = 700;
  const std::string outside = EncodeStudentRecord(other);
  WriteBytes("outside/PAUL.ELV", outside);
  fs::create_symlink("outside/PAUL.ELV", "MARIE.ELV");

  Script s;
  s.Key("Enter").Type("marie").Key("Enter").Snap("refused").Key("Enter");
  s.Key("Enter").Type("c").Key("Esc").Key("Enter").Type("f");
  s.Type("CM1").Key("Enter").Key("Enter");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  ASSERT_FALSE(p->Snapshots().empty());
  EXPECT_TRUE(p->Snapshots()[0].Contains("Lien refusé : MARIE.ELV, gardé sous MARIE.ELV.bak"))
      << p->Snapshots()[0].Screen();
  EXPECT_EQ(ReadBytes("outside/PAUL.ELV"), outside);
  EXPECT_TRUE(fs::is_symlink("MARIE.ELV.bak"));
  ASSERT_FALSE(fs::is_symlink("MARIE.ELV"));
  StudentRecord r;
  ASSERT_TRUE(DecodeStudentRecord(ReadBytes("MARIE.ELV"), r));
  EXPECT_EQ(r.Lesson(1).Slot(1).score, 1000);
  EXPECT_EQ(ReadBytes("OMBI.SCO").substr(8, 5), "MARIE");
}

// A lesson file that is a link shows in the picker, and opening it says why
// it is not read.
TEST_F(ClassroomFiles, ALessonLinkIsRefusedWithAMessage) {
  WriteLesson("outside/FABLE.OMD", 1);
  fs::create_symlink("outside/FABLE.OMD", "FABLE.OMD");
  auto p = Ombi(Script().Key("Enter").Type("marie").Key("Enter").Key("Enter").Snap("list"));
  EXPECT_EQ(p->notes, std::vector<std::string>{"Lien refusé : FABLE.OMD"});
  ASSERT_EQ(p->Snapshots().size(), 1u);
  EXPECT_EQ(p->Snapshots()[0].Text(3, 4, 10), "          ");  // no exercise listed
}

// Missing, a directory, a FIFO, no permission: the lesson the student worked
// on last is announced the same way, and the picker follows. A FIFO never
// blocks the program.
TEST_F(ClassroomFiles, AnUnreadableLessonGetsTheMessageOfAMissingOne) {
  WriteLesson("CONTE.OMD", 1);
  StudentRecord r;
  r.Lesson(1).name = "FABLE";
  r.Lesson(1).current = 1;
  r.Lesson(1).Slot(1).code = "A";
  WriteBytes("MARIE.ELV", EncodeStudentRecord(r));
  std::vector<std::string> cases = {"missing", "directory", "fifo"};
  if (::geteuid() != 0) cases.push_back("no permission");  // root reads anything
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    fs::remove_all("FABLE.OMD");
    if (c == "directory") fs::create_directory("FABLE.OMD");
    if (c == "fifo") {
      ASSERT_EQ(::mkfifo("FABLE.OMD", 0644), 0);
    }
    if (c == "no permission") {
      WriteLesson("FABLE.OMD", 1);
      fs::permissions("FABLE.OMD", fs::perms::none);
    }
    auto p = Ombi(Script().Key("Enter").Type("marie").Key("Enter").Snap("picker"));
    EXPECT_EQ(p->notes, std::vector<std::string>{"Leçon non disponible : FABLE"});
    ASSERT_EQ(p->Snapshots().size(), 1u);
    EXPECT_TRUE(p->Snapshots()[0].Contains("Sélectionner la leçon"));
    EXPECT_TRUE(p->Snapshots()[0].Contains("CONTE"));
  }
}

// A kill while the best scores are written, here at the 3000th byte of the
// new file: the old file stays whole. Before, a malformed line made the
// whole file be written again in place, and the kill left a mix.
TEST_F(ClassroomFiles, AKillWhileTheBestScoresAreWrittenLeavesTheOldFile) {
  WriteLesson("FABLE.OMD", 1);
  std::string fable = "FABLE   ZOE     6B  1. 1.26  900";
  fable.resize(300, ' ');  // longer than a line: mended on the next change
  const std::string before = fable + "\r\n" + OtherTables() + OtherTables();
  WriteBytes("OMBI.SCO", before);

  Script s = ReadAndLeave("marie");
  s.Type("CM1").Key("Enter").Key("Enter");
  const int status = OmbiWithFileLimit(std::move(s), 3000, false);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(ReadBytes("OMBI.SCO"), before);
  EXPECT_EQ(ReadBytes("MARIE.ELV").size(), kStudentRecordSize);  // written just before
  // The kill left the temporary file of the new table; the next start of
  // ombi removes it, and MARIE's next visit records her total.
  EXPECT_EQ(Temporaries().size(), 1u);
  Script again;  // her lesson is complete: the picker first
  again.Key("Enter").Type("marie").Key("Enter").Key("Enter");
  again.Type("c").Key("Esc").Key("Enter").Type("f");
  again.Type("CM1").Key("Enter").Key("Enter");
  auto p = Ombi(std::move(again));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  const std::string after = ReadBytes("OMBI.SCO");
  ASSERT_EQ(after.size(), 253 + 2 * OtherTables().size());
  EXPECT_EQ(after.substr(0, 8 + 24 + 24).substr(32, 24), "MARIE   CM1 5. 3.26 1000");
  EXPECT_EQ(after.substr(253), OtherTables() + OtherTables());
}

// A full disk while a new lesson's line is appended (room for 48 of its 253
// bytes): the write fails, the student is told, and the file is as it was.
TEST_F(ClassroomFiles, AFullDiskWhileTheBestScoresAreWrittenLeavesTheOldFile) {
  WriteLesson("FABLE.OMD", 1);
  const std::string before = OtherTables();
  WriteBytes("OMBI.SCO", before);
  Script s = ReadAndLeave("marie");
  s.Type("CM1").Key("Enter").Snap("error").Key("Enter").Key("Enter");
  const int status = OmbiWithFileLimit(std::move(s), before.size() + 48, true);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), kExitResultsNotSaved)
      << "the program did not end after \"Erreur en écriture\", saying the score was not kept";
  EXPECT_EQ(ReadBytes("OMBI.SCO"), before);
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes("MARIE.ELV").size(), kStudentRecordSize);
}

// At start, ombi removes the temporary files of results files and best
// scores that no running program holds, and the editor those of lessons;
// nothing else.
TEST_F(ClassroomFiles, StaleTemporaryFilesAreRemovedAtStart) {
  for (const char* n : {".MARTIN.ELV.xY12ab", ".OMBI.SCO.Q1w2E3", ".DUPONT.ELV.inuse1",
                        ".FABLE.OMD.a1b2c3", ".DUPONT.ELV.abc", ".NOTES.TXT.a1b2c3",
                        "DUPONT.ELV.a1b2c3", ".OMBI.SCO.lock", ".TROPLONGNOM.ELV.a1b2c3"})
    WriteBytes(n, "x");
  fs::create_symlink("outside/X", ".LIEN.ELV.a1b2c3");
  // A program writing DUPONT.ELV holds its temporary file locked.
  const int held = ::open(".DUPONT.ELV.inuse1", O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  Ombi(Script().Key("Enter"));
  EXPECT_FALSE(fs::exists(".MARTIN.ELV.xY12ab"));
  EXPECT_FALSE(fs::exists(".OMBI.SCO.Q1w2E3"));
  for (const char* kept :
       {".DUPONT.ELV.inuse1", ".FABLE.OMD.a1b2c3", ".DUPONT.ELV.abc", ".NOTES.TXT.a1b2c3",
        "DUPONT.ELV.a1b2c3", ".OMBI.SCO.lock", ".TROPLONGNOM.ELV.a1b2c3"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(".LIEN.ELV.a1b2c3"));

  ScriptedPlatform editor(Script().Key("Enter"));
  editor.Run(RunEditorProgram);
  EXPECT_FALSE(fs::exists(".FABLE.OMD.a1b2c3"));
  EXPECT_TRUE(fs::exists(".DUPONT.ELV.inuse1"));
  ::close(held);
}

// The writer's side: a temporary file is locked from its creation to its
// rename, so that a program starting meanwhile leaves it and every write
// lands whole.
TEST_F(ClassroomFiles, ATemporaryFileInUseIsLeftToItsWriter) {
  const std::string big(1 << 20, 'b');
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    for (int i = 0; i < 30; ++i)
      if (!WriteFileAtomically("DUPONT.ELV", big)) ::_exit(1);
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0)
    RemoveStaleTemporaryFiles(".", [](std::string_view) { return true; });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a write lost its temporary file";
  EXPECT_EQ(ReadBytes("DUPONT.ELV"), big);
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// The pupil is told at login, before any lesson, that nothing will be kept;
// on leaving the write fails, no best-scores table follows, and the exit
// code says the results were not saved.
TEST_F(ClassroomFiles, AClassroomThatCannotBeWrittenIsToldAtLogin) {
  WriteLesson("FABLE.OMD", 1);
  Script s;
  s.Key("Enter").Type("marie").Key("Enter").Snap("login").Key("Enter").Snap("picker");
  s.Key("Enter").Type("c").Key("Esc").Key("Enter").Type("f").Snap("leaving").Key("Enter");
  std::unique_ptr<NotingPlatform> p;
  {
    const support::FileSizeLimit full(0);
    p = Ombi(std::move(s));
  }
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), kExitResultsNotSaved);
  EXPECT_EQ(support::TrimRight(support::SnapshotOf(*p, "login").Text(7, 24, 70)),
            "Dossier en lecture seule : les résultats ne seront pas enregistrés");
  EXPECT_TRUE(support::SnapshotOf(*p, "picker").Contains("Sélectionner la leçon"));
  EXPECT_TRUE(support::SnapshotOf(*p, "leaving").Contains("Erreur en écriture ..."));
  for (const Snapshot& snap : p->Snapshots())
    EXPECT_FALSE(snap.Contains("MEILLEURS SCORES")) << snap.label;
  EXPECT_FALSE(fs::exists("MARIE.ELV"));
  EXPECT_FALSE(fs::exists(kScoreFileName));
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// A classroom that can be written: no notice at login, exit code 0.
TEST_F(ClassroomFiles, AWritableClassroomIsNotToldAnything) {
  WriteLesson("FABLE.OMD", 1);
  Script s;
  s.Key("Enter").Type("marie").Key("Enter").Snap("picker");
  auto p = Ombi(std::move(s));
  EXPECT_TRUE(support::SnapshotOf(*p, "picker").Contains("Sélectionner la leçon"));
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// A best-scores file longer than the lines of 1000 lessons is damaged: it is
// read no further, reported, and never written again (no table either); a
// file of 1000 lessons has no room for a new one. The results file is
// written all the same, and the exit code tells the score was not kept.
TEST_F(ClassroomFiles, ABestScoresFileBeyondItsBoundIsLeftAsItIs) {
  WriteLesson("FABLE.OMD", 1);
  std::string thousand;
  for (int i = 0; i < kMaxScoreLines; ++i)
    thousand += ScoreLine("L" + std::to_string(i), "ZOE     6B  1. 1.26  900");
  struct Case {
    const char* name;
    std::string bytes;  // empty: a sparse file of 1 GB
    const char* told;
  };
  for (const Case& c :
       std::vector<Case>{{"1 GB", "", "Fichier endommagé : OMBI.SCO"},
                         {"one byte too many", thousand + "x", "Fichier endommagé : OMBI.SCO"},
                         {"no room for a new lesson", thousand, "Erreur en écriture ..."}}) {
    SCOPED_TRACE(c.name);
    fs::remove("MARIE.ELV");
    if (c.bytes.empty()) {
      WriteBytes("OMBI.SCO", "");
      fs::resize_file("OMBI.SCO", 1u << 30);
    } else {
      WriteBytes("OMBI.SCO", c.bytes);
    }
    const auto size = fs::file_size("OMBI.SCO");
    const auto time = fs::last_write_time("OMBI.SCO");
    Script s = ReadAndLeave("marie");
    s.Snap("told").Key("Enter");
    auto p = Ombi(std::move(s));
    ASSERT_TRUE(p->Exited()) << p->Report();
    EXPECT_EQ(p->ExitCode(), kExitResultsNotSaved);
    EXPECT_EQ(support::TrimRight(support::SnapshotOf(*p, "told").Text(7, 24, 70)), c.told);
    for (const Snapshot& snap : p->Snapshots())
      EXPECT_FALSE(snap.Contains("MEILLEURS SCORES")) << snap.label;
    EXPECT_EQ(fs::file_size("OMBI.SCO"), size);
    EXPECT_EQ(fs::last_write_time("OMBI.SCO"), time);
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadBytes("OMBI.SCO"), c.bytes);
    }
    EXPECT_EQ(ReadBytes("MARIE.ELV").size(), kStudentRecordSize);
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  }
}

// A results file longer than 1920 bytes is damaged: read no further, kept
// aside whole, and the pupil starts afresh.
TEST_F(ClassroomFiles, AResultsFileBeyond1920BytesIsKeptAside) {
  WriteLesson("FABLE.OMD", 1);
  for (const std::uintmax_t size :
       {std::uintmax_t{kStudentRecordSize + 1}, std::uintmax_t{1} << 30}) {
    SCOPED_TRACE(size);
    fs::remove("MARIE.ELV.bak");
    WriteBytes("MARIE.ELV", std::string(kStudentRecordSize, '\0'));
    fs::resize_file("MARIE.ELV", size);
    auto p = Ombi(
        Script().Key("Enter").Type("marie").Key("Enter").Snap("told").Key("Enter").Snap("picker"));
    EXPECT_EQ(support::TrimRight(support::SnapshotOf(*p, "told").Text(7, 24, 70)),
              "Fichier endommagé : MARIE.ELV, gardé sous MARIE.ELV.bak");
    EXPECT_TRUE(support::SnapshotOf(*p, "picker").Contains("Sélectionner la leçon"));
    EXPECT_EQ(fs::file_size("MARIE.ELV.bak"), size);
    EXPECT_FALSE(fs::exists("MARIE.ELV"));
  }
}

}  // namespace
}  // namespace ombi
