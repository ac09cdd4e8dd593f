// The editor keeps unsaved edits through a hang-up, offers them when the
// lesson is opened again, and lets one editor at a time edit a lesson.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorProgram.h"
#include "shared/lesson/FileLock.h"
#include "shared/lesson/LessonWriter.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

namespace fs = std::filesystem;
using support::LessonOf;
using support::SnapshotOf;
using support::WriteLessonLines;

// kNew is kOld with " Il vente." added to its first line, exactly what the scripts type after
// Ctrl-End, so a recovery file can be compared whole with the lesson that edit should give.
const std::vector<std::string> kOld{"Il pleut.", "*", "&A", "&Z", "fin"};
const std::vector<std::string> kNew{"Il pleut. Il vente.", "*", "&A", "&Z", "fin"};

// Encodes the expected lesson with the shared writer and the standard settings. Comparing whole
// files also shows that the lines after the text, from "*" to "fin", come through an edit
// unchanged.
std::string LessonBytes(const std::vector<std::string>& lines) {
  return LessonFileBytes(LessonOf(lines), StandardLessonFileSettings());
}

class EditorRecovery : public support::TempDirTest {
 protected:
  // The base set-up has to run first: the lesson is written by relative name, so the working
  // directory must be settled by then.
  void SetUp() override {
    TempDirTest::SetUp();
    WriteLessonLines("FABLE.OMD", kOld);
  }

  // Runs the whole editor program on the script and hands the platform back, because the exit
  // code, the report and the snapshots are read from it once the run is over. Tests assert
  // Exited() before they look at the rest.
  static std::unique_ptr<ScriptedPlatform> Edit(Script script) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->Run(RunEditorProgram);
    return p;
  }

  // The title passed and FABLE opened from the picker.
  static Script OpenFable() {
    Script s;
    s.Key("Enter").Key("Enter");
    return s;
  }

  // The rows of the message box's question.
  static std::string Message(const Snapshot& s) { return support::TrimRight(s.Text(7, 24, 70)); }
};

TEST_F(EditorRecovery, AHangUpWhileTypingKeepsTheLessonInItsRecoveryFile) {
  Script s = OpenFable();
  // "t" goes from the lesson menu into the text and Ctrl-End to its end. No key leaves the text
  // before the hang-up, so the edit is still under way when it has to be kept.
  s.Type("t").Key("Ctrl-End").Type(" Il vente.").Snap("typed").Hangup();
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // 129 is 128 plus 1, the number of SIGHUP: the usual exit code for a program ended by that
  // signal.
  EXPECT_EQ(p->ExitCode(), 129);
  EXPECT_TRUE(SnapshotOf(*p, "typed").Contains("Il pleut. Il vente."));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes(kOld));
  EXPECT_EQ(ReadBytes("FABLE.OMD.recup"), LessonBytes(kNew));
  // The lock went with the editor.
  EXPECT_FALSE(fs::exists(".FABLE.OMD.lock"));
}

TEST_F(EditorRecovery, AHangUpAfterAnEditKeepsItAndAnUnchangedLessonLeavesNoFile) {
  struct Case {
    const char* name;
    Script script;
    bool kept;
  } cases[] = {
      {"edited, then in the menu",
       OpenFable().Type("t").Key("Ctrl-End").Type(" Il vente.").Key("Esc").Snap("menu").Hangup(),
       true},
      {"only looked at", OpenFable().Type("t").Key("Esc").Snap("menu").Hangup(), false},
      {"typed nothing yet", OpenFable().Type("t").Snap("typed").Hangup(), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves a recovery file. Were it still there, the next run would meet the
    // recovery question and the check that no file exists would fail.
    fs::remove("FABLE.OMD.recup");
    auto p = Edit(std::move(c.script));
    ASSERT_TRUE(p->Exited()) << p->Report();
    EXPECT_EQ(p->ExitCode(), 129);
    EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes(kOld));
    if (c.kept)
      EXPECT_EQ(ReadBytes("FABLE.OMD.recup"), LessonBytes(kNew));
    else
      EXPECT_FALSE(fs::exists("FABLE.OMD.recup"));
  }
}

TEST_F(EditorRecovery, OpenedAgainTheRecoveredVersionIsTakenOrThrownAway) {
  struct Case {
    const char* answer;
    std::vector<std::string> shown, saved;
  } cases[] = {{"o", kNew, kNew}, {"n", kOld, kOld}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Both files are written anew each round, since the "o" round saves kNew into FABLE.OMD and
    // uses up the recovery file.
    WriteLessonLines("FABLE.OMD", kOld);
    WriteLessonLines("FABLE.OMD.recup", kNew);
    Script s = OpenFable();
    // The first "f" leaves the lesson, which puts a version taken over into FABLE.OMD; the second
    // leaves the program from the "Leçon" menu.
    s.Snap("asked").Type(c.answer).Snap("menu").Type("f").Snap("left").Type("f");
    auto p = Edit(std::move(s));
    ASSERT_TRUE(p->Exited()) << p->Report();
    EXPECT_EQ(p->ExitCode(), 0);
    EXPECT_EQ(Message(SnapshotOf(*p, "asked")),
              "Modifications non enregistrées retrouvées ; les reprendre (O/N) ?");
    const Snapshot& menu = SnapshotOf(*p, "menu");
    EXPECT_EQ(support::TrimRight(menu.Text(2, 3, 78)), c.shown[0]);
    EXPECT_TRUE(menu.Contains("Texte"));
    EXPECT_TRUE(SnapshotOf(*p, "left").Contains("Leçon"));
    EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes(c.saved));
    EXPECT_FALSE(fs::exists("FABLE.OMD.recup"));
  }
}

TEST_F(EditorRecovery, ANewLessonNeverSavedIsOfferedWhenItsNameIsGivenAgain) {
  WriteLessonLines("LOUP.OMD.recup", {"Le loup.", "*", "&A", "&Z"});
  Script s;
  // The picker offers FABLE only: Escape, then the new lesson's name.
  s.Key("Enter").Key("Esc").Type("loup").Key("Enter").Snap("asked").Type("o").Type("f").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(Message(SnapshotOf(*p, "asked")),
            "Modifications non enregistrées retrouvées ; les reprendre (O/N) ?");
  // Nothing is typed into the text, yet the lesson file is created: taking the recovered version
  // is enough to have it saved on leaving.
  EXPECT_EQ(ReadBytes("LOUP.OMD"), LessonBytes({"Le loup.", "*", "&A", "&Z"}));
  EXPECT_FALSE(fs::exists("LOUP.OMD.recup"));
}

TEST_F(EditorRecovery, WhatAKilledRecoveryWriteLeftGoesWhenTheEditorStarts) {
  WriteLessonLines("FABLE.OMD.recup", kNew);
  // The half-written file is named with a dot, the recovery file's name, another dot and six
  // characters. The same shape around a name that is not a lesson's must stay.
  WriteBytes(".FABLE.OMD.recup.Ab12Cd", "moitié");
  WriteBytes(".NOTES.TXT.recup.Ab12Cd", "autre");  // not the editor's
  Script s;
  // The two Escapes leave the picker and then the name prompt, so no lesson is opened and the
  // removal cannot come from opening one.
  s.Key("Enter").Key("Esc").Key("Esc").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_FALSE(fs::exists(".FABLE.OMD.recup.Ab12Cd"));
  EXPECT_TRUE(fs::exists(".NOTES.TXT.recup.Ab12Cd"));
  EXPECT_EQ(ReadBytes("FABLE.OMD.recup"), LessonBytes(kNew));  // kept until FABLE is opened
}

TEST_F(EditorRecovery, ALessonOpenInAnotherEditorIsOnlyLookedAt) {
  // This object plays the other editor. It holds the lock until the test ends, so the lock
  // outlasts the editor's whole run.
  const TryLockedFile other(".FABLE.OMD.lock");
  ASSERT_TRUE(other.Held());
  WriteLessonLines("FABLE.OMD.recup", kNew);  // the other editor's: not offered here
  Script s = OpenFable();
  // "o" accepts to look at the lesson, and the text can still be changed in memory. The first "f"
  // then meets the read-only question: "n" returns to the lesson menu, while "f" and "o" leave
  // without saving.
  s.Snap("asked").Type("o").Snap("menu");
  s.Type("t").Key("Ctrl-End").Type(" Il vente.").Key("Esc").Type("f").Snap("refused");
  s.Type("n").Snap("stayed").Type("f").Type("o").Snap("left").Type("f");
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  EXPECT_EQ(Message(SnapshotOf(*p, "asked")),
            "Leçon ouverte dans un autre éditeur ; la consulter (O/N) ?");
  EXPECT_EQ(support::TrimRight(SnapshotOf(*p, "menu").Text(2, 3, 78)), "Il pleut.");
  EXPECT_EQ(Message(SnapshotOf(*p, "refused")),
            "Lecture seule : modifications non enregistrées ; quitter (O/N) ?");
  EXPECT_TRUE(SnapshotOf(*p, "stayed").Contains("Texte"));
  EXPECT_TRUE(SnapshotOf(*p, "left").Contains("Leçon"));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes(kOld));
  EXPECT_EQ(ReadBytes("FABLE.OMD.recup"), LessonBytes(kNew));
  EXPECT_TRUE(fs::exists(".FABLE.OMD.lock"));  // still the other editor's
}

TEST_F(EditorRecovery, ALessonOpenInAnotherEditorCanBeLeftAndAHangUpThereWritesNothing) {
  const TryLockedFile other(".FABLE.OMD.lock");
  ASSERT_TRUE(other.Held());
  Script s = OpenFable();
  // "n" declines and returns to the "Leçon" menu; "l" and Enter pick FABLE again, and this time
  // "o" opens it for looking.
  s.Type("n").Snap("left").Type("l").Key("Enter").Type("o");
  s.Type("t").Key("Ctrl-End").Type(" Il vente.").Key("Esc").Snap("menu").Hangup();
  auto p = Edit(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 129);
  const Snapshot& left = SnapshotOf(*p, "left");
  EXPECT_TRUE(left.Contains("Leçon"));
  EXPECT_FALSE(left.Contains("Texte"));
  EXPECT_TRUE(SnapshotOf(*p, "menu").Contains("Il pleut. Il vente."));
  EXPECT_EQ(ReadBytes("FABLE.OMD"), LessonBytes(kOld));
  // An editor without the lock must not write here even on a hang-up: the recovery file's name is
  // shared with the editor that holds the lock.
  EXPECT_FALSE(fs::exists("FABLE.OMD.recup"));
}

// Looks at the lesson's lock at every wait of the program.
class LockWatch : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  // The probe is a temporary, destroyed at the end of its statement, so a lock it obtains is given
  // up before the program goes on and wants the lesson's lock itself.
  bool WaitInput(int timeoutMs) override {
    busy.push_back(TryLockedFile(".FABLE.OMD.lock").Busy());
    return ScriptedPlatform::WaitInput(timeoutMs);
  }
  std::vector<bool> busy;
};

TEST_F(EditorRecovery, TheLockIsHeldWhileTheLessonIsOpenAndFreedWhenItIsLeft) {
  // Title, picker, lesson menu, then the "Leçon" or "Fin" menu.
  Script s = OpenFable();
  s.Type("f").Type("f");
  LockWatch p(std::move(s));
  p.Run(RunEditorProgram);
  ASSERT_TRUE(p.Exited()) << p.Report();
  // Guards the indexing below. The program may wait more often than once per key, so the last
  // state is read with back() and not at a fixed index.
  ASSERT_GE(p.busy.size(), 4u);
  EXPECT_FALSE(p.busy[0]);
  EXPECT_FALSE(p.busy[1]);
  EXPECT_TRUE(p.busy[2]);
  EXPECT_FALSE(p.busy.back());
  EXPECT_FALSE(fs::exists(".FABLE.OMD.lock"));
}

}  // namespace
}  // namespace ombi
