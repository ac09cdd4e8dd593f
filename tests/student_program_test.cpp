#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/LessonFileFormat.h"
#include "shared/platform/Cp850.h"
#include "student/StudentProgram.h"
#include "tests/support/StudentDir.h"

namespace ombi {
namespace {

using support::SnapshotOf;
using support::StudentDirTest;

// Whole runs of ombi in a fresh classroom directory.
class StudentProgram : public StudentDirTest {
 protected:
  // Reading, word list, reading again with its own title.
  static void WriteFable() {
    support::WriteLessonLines(
        "FABLE.OMD", {"[Le Corbeau]", Cp("Maître Corbeau, sur un arbre perché,"),
                      "Tenait en son bec un fromage.", "*", "&A", "&Y", "&A Relire", "&Z", "fin"});
  }

  static std::unique_ptr<ScriptedPlatform> Ombi(Script script) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->Run(RunStudentProgram);
    return p;
  }

  static StudentRecord ReadRecord(const std::string& file) {
    StudentRecord r;
    EXPECT_TRUE(DecodeStudentRecord(ReadBytes(file), r)) << file;
    return r;
  }

  // Title, name, and the lesson picker's first lesson for a new student.
  static Script NewStudent(const char* name) {
    Script s;
    s.Key("Enter").Type(name).Key("Enter").Key("Enter");
    return s;
  }

  // The first run of the scenario: MARIE reads exercise 1 and leaves.
  static std::unique_ptr<ScriptedPlatform> FirstRun() {
    Script s = NewStudent("marie");
    s.Snap("menu").Type("c").Wait(400).Key("Esc").Snap("read").Key("Enter");
    s.Snap("ask").Type("f").Snap("after").Type("f");
    s.Snap("class").Type("CM1").Key("Enter").Snap("table").Key("Enter");
    return Ombi(std::move(s));
  }
};

// The label of the button drawn at the right end of the menu bar.
std::string RightButton(const Snapshot& s) { return s.Text(66, 24, 11); }

TEST_F(StudentProgram, NewStudentReadsScoresAndLeaves) {
  WriteFable();
  auto p = FirstRun();
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);

  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_EQ(menu.Text(2, 1, 8), "MARIE   ");
  EXPECT_EQ(menu.Text(13, 1, 5), "FABLE");
  EXPECT_EQ(menu.Text(3, 4, 14), " 1 : LECTURE  ");
  EXPECT_EQ(menu.Text(3, 6, 14), " 3 : Relire   ");
  EXPECT_EQ(RightButton(menu), " Commencer ");
  EXPECT_TRUE(menu.Contains("Leçon"));

  // Escape during the slow display wrote the rest at once.
  const Snapshot& read = SnapshotOf(*p, "read");
  EXPECT_TRUE(read.Contains("Tenait en son bec un fromage."));
  EXPECT_EQ(read.Text(24, 1, 12), " 1 \xC2\xB7 LECTURE");
  EXPECT_NE(read.Text(62, 1, 7), "F1-Aide");
  EXPECT_LT(read.atMs, 3000);  // far less than the letter-by-letter time

  // After the reading: "Continuer" or "Fin", and the status line shows the run.
  const Snapshot& ask = SnapshotOf(*p, "ask");
  EXPECT_EQ(RightButton(ask), " Continuer ");
  EXPECT_EQ(ask.Char(58, 1), 250);
  EXPECT_EQ(ask.Text(65, 1, 3), "( -");

  // Back at the list: one exercise done, so "Continuer".
  const Snapshot& after = SnapshotOf(*p, "after");
  EXPECT_EQ(RightButton(after), " Continuer ");
  EXPECT_EQ(after.Text(31, 4, 2), " 1");
  EXPECT_EQ(after.Text(60, 4, 5), " 1000");
  EXPECT_EQ(after.Text(31, 5, 2), " -");

  EXPECT_TRUE(SnapshotOf(*p, "class").Contains("Bravo ! Votre classe : "));
  const Snapshot& table = SnapshotOf(*p, "table");
  EXPECT_TRUE(table.Contains("MEILLEURS SCORES :"));
  EXPECT_TRUE(table.Contains("MARIE"));

  // The results file: 1920 bytes, record 1 for FABLE with slot 1 played.
  const std::string bytes = ReadBytes("MARIE.ELV");
  ASSERT_EQ(bytes.size(), 1920u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x05") + "FABLE");
  EXPECT_EQ(bytes[9], 1);  // current flag
  EXPECT_EQ(bytes.substr(10, 2),
            "\x01"
            "A");                       // slot 1's code
  EXPECT_EQ(bytes[13], 1);              // passages
  EXPECT_EQ(uint8_t(bytes[18]), 0xE8);  // score 1000, little-endian
  EXPECT_EQ(uint8_t(bytes[19]), 0x03);
  const StudentRecord r = ReadRecord("MARIE.ELV");
  EXPECT_EQ(r.Lesson(1).Slot(2).code, "Y");
  EXPECT_EQ(r.Lesson(1).Slot(2).passages, 0);
  EXPECT_EQ(r.Lesson(1).Slot(3).code, "A");
  EXPECT_TRUE(r.Lesson(1).Slot(4).Free());
  EXPECT_TRUE(r.Lesson(2).Free());

  // The best scores: one line of 253 bytes with MARIE's total.
  const std::string sco = ReadBytes("OMBI.SCO");
  ASSERT_EQ(sco.size(), 253u);
  EXPECT_EQ(sco.substr(0, 8), "FABLE   ");
  EXPECT_EQ(sco.substr(8, 24), "MARIE   CM1 5. 3.26 1000");
  EXPECT_EQ(sco.substr(250, 3), "#\r\n");
}

TEST_F(StudentProgram, TimeTheScreenWasHiddenIsNotTheExercisesTime) {
  // The reading runs 5 s, with a minute in between when the screen could not
  // be seen (or, for comparison, a minute of reading).
  auto run = [&](bool hidden) {
    std::filesystem::remove("MARIE.ELV");
    std::filesystem::remove("OMBI.SCO");
    Script s = NewStudent("marie");
    s.Snap("menu").Type("c").Wait(400).Key("Esc").Wait(2000);
    if (hidden)
      s.Hidden(60000);
    else
      s.Wait(60000);
    s.Wait(2600).Snap("read").Key("Enter");
    s.Snap("ask").Type("f").Snap("after").Type("f");
    s.Snap("class").Type("CM1").Key("Enter").Snap("table").Key("Enter");
    auto p = Ombi(std::move(s));
    EXPECT_TRUE(p->Exited()) << p->Report();
    return std::make_pair(SnapshotOf(*p, "read").Text(72, 1, 8),
                          int(ReadRecord("MARIE.ELV").Lesson(1).Slot(1).time));
  };
  WriteFable();
  const auto [hiddenClock, hiddenTime] = run(true);
  const auto [seenClock, seenTime] = run(false);
  EXPECT_EQ(hiddenClock, " 0:00:05");
  EXPECT_EQ(seenClock, " 0:01:05");
  EXPECT_EQ(seenTime - hiddenTime, 60);
  EXPECT_GE(hiddenTime, 5);
  EXPECT_LE(hiddenTime, 6);
}

TEST_F(StudentProgram, SecondRunOpensTheSameLessonAndContinues) {
  WriteFable();
  FirstRun();
  // The student comes back: no picker, the list at once with "Continuer",
  // which plays the word list and then asks again.
  Script s;
  s.Key("Enter").Type("Marie").Key("Enter").Snap("menu").Type("c").Snap("words").Key("Enter");
  s.Snap("ask").Type("f").Snap("after").Type("f").Snap("table").Key("Enter");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_EQ(menu.Text(13, 1, 5), "FABLE");
  EXPECT_EQ(RightButton(menu), " Continuer ");
  EXPECT_EQ(menu.Text(60, 4, 5), " 1000");
  // The reading's time as the file keeps it, in minutes and seconds.
  const int t = ReadRecord("MARIE.ELV").Lesson(1).Slot(1).time;
  EXPECT_GT(t, 0);
  char time[32];
  std::snprintf(time, sizeof time, "%3d:%02d", t / 60, t % 60);
  EXPECT_EQ(menu.Text(49, 4, 6), time);
  // The word list, then the runner's own [ENTREE].
  const Snapshot& words = SnapshotOf(*p, "words");
  EXPECT_TRUE(words.Contains("fromage"));
  EXPECT_EQ(words.Text(24, 1, 19), " 2 \xC2\xB7 LISTE DES MOTS");
  EXPECT_EQ(RightButton(SnapshotOf(*p, "ask")), " Continuer ");
  EXPECT_EQ(RightButton(SnapshotOf(*p, "after")), " Continuer ");
  EXPECT_EQ(SnapshotOf(*p, "after").Text(60, 5, 5), " 1000");
  // A better total replaces MARIE's entry without the class prompt.
  const std::string sco = ReadBytes("OMBI.SCO");
  ASSERT_EQ(sco.size(), 253u);
  EXPECT_EQ(sco.substr(8, 24), "MARIE   CM1 5. 3.26 2000");
  EXPECT_EQ(ReadRecord("MARIE.ELV").Lesson(1).Slot(2).passages, 1);
}

TEST_F(StudentProgram, CompleteLessonOffersReprendreFromTheFirst) {
  WriteFable();
  // Every exercise done once: the lesson is complete, so the picker comes
  // first; the same lesson chosen again shows "Reprendre".
  StudentRecord r;
  r.Lesson(1).name = "FABLE";
  r.Lesson(1).current = 1;
  const char* codes[] = {"A", "Y", "A"};
  for (int i = 1; i <= 3; ++i) {
    r.Lesson(1).Slot(i).code = codes[i - 1];
    r.Lesson(1).Slot(i).passages = 1;
    r.Lesson(1).Slot(i).score = 1000;
  }
  WriteBytes("PAUL.ELV", EncodeStudentRecord(r));
  Script s;
  s.Key("Enter").Type("paul").Key("Enter").Snap("picker").Key("Enter").Snap("menu");
  s.Type("r").Snap("reading").Key("Esc").Key("Enter").Type("f").Type("f");
  s.Type("CE2").Key("Enter").Key("Enter");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(SnapshotOf(*p, "picker").Contains("Sélectionner la leçon"));
  EXPECT_EQ(RightButton(SnapshotOf(*p, "menu")), " Reprendre ");
  EXPECT_EQ(SnapshotOf(*p, "reading").Text(24, 1, 12), " 1 \xC2\xB7 LECTURE");
  const StudentRecord after = ReadRecord("PAUL.ELV");
  EXPECT_EQ(after.Lesson(1).Slot(1).passages, 2);
  EXPECT_EQ(after.Lesson(1).Slot(2).passages, 1);
  EXPECT_TRUE(after.Lesson(2).Free());
}

TEST_F(StudentProgram, PickerWrapsAndComesBackAfterTheExercise) {
  WriteFable();
  Script s = NewStudent("zoe");
  // Up on exercise 1 selects the last one, which is played.
  s.Type("e").Snap("pick").Key("Up").Snap("wrapped").Key("Enter").Key("Esc").Key("Enter");
  // The picker comes back at once, on the exercise after the last: the first.
  s.Snap("again").Key("Esc").Snap("menu").Type("f").Type("4A").Key("Enter").Key("Enter");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "pick").Attr(6, 4), 0x71);
  EXPECT_EQ(SnapshotOf(*p, "wrapped").Attr(6, 6), 0x71);
  EXPECT_EQ(SnapshotOf(*p, "wrapped").Attr(6, 4), 0x17);
  const Snapshot& again = SnapshotOf(*p, "again");
  EXPECT_TRUE(again.Contains("Sélectionner l'exercice"));
  EXPECT_EQ(again.Attr(6, 4), 0x71);
  EXPECT_EQ(again.Text(31, 6, 2), " 1");  // exercise 3 played
  EXPECT_EQ(again.Text(31, 4, 2), " -");
  // The last exercise has a passage: the menu offers "Reprendre".
  EXPECT_EQ(RightButton(SnapshotOf(*p, "menu")), " Reprendre ");
  const StudentRecord r = ReadRecord("ZOE.ELV");
  EXPECT_EQ(r.Lesson(1).Slot(3).passages, 1);
  EXPECT_EQ(r.Lesson(1).Slot(3).score, 1000);
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 0);
}

TEST_F(StudentProgram, ClickOnAnExerciseRowOpensThePickerOnIt) {
  WriteFable();
  Script s = NewStudent("leo");
  s.Click(30, 5).Snap("pick").Key("Esc").Snap("menu").Type("f");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& pick = SnapshotOf(*p, "pick");
  EXPECT_EQ(pick.Attr(6, 5), 0x71);  // exercise 2 selected
  EXPECT_EQ(pick.Attr(6, 4), 0x17);
  EXPECT_EQ(RightButton(SnapshotOf(*p, "menu")), " Commencer ");
  // Nothing was played: no file is written.
  EXPECT_FALSE(std::filesystem::exists("LEO.ELV"));
  EXPECT_FALSE(std::filesystem::exists("OMBI.SCO"));
}

TEST_F(StudentProgram, CancelledChoiceLeavesAnEmptyList) {
  WriteFable();
  Script s;
  s.Key("Enter").Type("ana").Key("Enter").Key("Esc").Snap("menu").Type("c").Type("e");
  s.Snap("still").Type("f");
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  const Snapshot& menu = SnapshotOf(*p, "menu");
  EXPECT_TRUE(menu.Contains("EXERCICES"));
  EXPECT_EQ(menu.Text(3, 4, 10), "          ");
  // "Commencer" and "Exercice" do nothing without a lesson.
  EXPECT_EQ(RightButton(SnapshotOf(*p, "still")), " Commencer ");
  EXPECT_FALSE(std::filesystem::exists("ANA.ELV"));
}

TEST_F(StudentProgram, HangupWritesTheChangedResults) {
  WriteFable();
  Script s = NewStudent("max");
  s.Type("e").Key("Enter").Key("Esc").Key("Enter").Snap("again").Hangup();
  auto p = Ombi(std::move(s));
  EXPECT_EQ(p->ExitCode(), 129);
  EXPECT_TRUE(SnapshotOf(*p, "again").Contains("Sélectionner l'exercice"));
  const StudentRecord r = ReadRecord("MAX.ELV");
  EXPECT_EQ(r.Lesson(1).name, "FABLE");
  EXPECT_EQ(r.Lesson(1).Slot(1).passages, 1);
  // The best scores need the class: not written.
  EXPECT_FALSE(std::filesystem::exists("OMBI.SCO"));
}

TEST_F(StudentProgram, HangupWithoutChangesWritesNothing) {
  WriteFable();
  Script s = NewStudent("max");
  s.Snap("menu").Hangup();
  auto p = Ombi(std::move(s));
  EXPECT_EQ(p->ExitCode(), 129);
  EXPECT_FALSE(std::filesystem::exists("MAX.ELV"));
}

TEST_F(StudentProgram, UnknownDirectiveEndsWithLoadError) {
  support::WriteLessonLines("BIZARRE.OMD", {"Un texte.", "*", "&V", "&Z"});
  Script s = NewStudent("eve");
  s.Type("c");
  auto p = Ombi(std::move(s));
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_EQ(p->Current().Text(1, 1, 28), "Erreur chargement exercice V");
}

// Every kind of the table either runs or ends ombi with the load error; the
// results played before it are written first.
TEST_F(StudentProgram, AKindNotBuiltYetEndsWithLoadErrorAfterWritingTheResults) {
  for (const ExerciseKind& k : ExerciseKinds()) {
    if (k.routine) continue;
    SCOPED_TRACE(k.letter);
    std::filesystem::remove("EVE.ELV");
    support::WriteLessonLines("SUITE.OMD",
                              {"Un texte.", "*", "&A", std::string("&") + k.letter, "&Z"});
    Script s = NewStudent("eve");
    // Commencer, the reading, Continuer, then the pause before the next one.
    s.Type("c").Wait(400).Key("Esc").Key("Enter").Type("c").Key("Enter");
    auto p = Ombi(std::move(s));
    EXPECT_EQ(p->ExitCode(), 1) << p->Report();
    EXPECT_EQ(p->Current().Text(1, 1, 28), std::string("Erreur chargement exercice ") + k.letter);
    const StudentRecord r = ReadRecord("EVE.ELV");
    EXPECT_EQ(r.Lesson(1).name, "SUITE");
    EXPECT_EQ(r.Lesson(1).Slot(1).passages, 1);
    EXPECT_EQ(r.Lesson(1).Slot(1).score, 1000);
    EXPECT_EQ(r.Lesson(1).Slot(2).passages, 0);
  }
}

TEST_F(StudentProgram, NoLessonFileEndsTheProgram) {
  auto p = Ombi(NewStudent("eve"));
  EXPECT_EQ(p->ExitCode(), 1);
  EXPECT_TRUE(p->Current().Contains("Pas de fichier sur ce disque ..."));
}

}  // namespace
}  // namespace ombi
