// The cloze and missing-letter exercises played through ombi: the
// "Commencer" sequence and the exercise picker, the result slots written.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "shared/classroom/StudentRecords.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/StudentProgram.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

using support::SnapshotOf;

// Drives the student program with scripted keys through the six exercises of one lesson, then
// checks what was shown and what was stored. Each test builds its whole script, Leave included,
// before Ombi runs it, so the expectations on snapshots and on MARIE.ELV come after the run. The
// exercises fill slots 1 to 6 in the order E1, E2, I1, I2, J, N, following the codes written in
// SetUp. Changing that order or the sentence changes the slot numbers, hole counts and scores
// expected below.
class ClozeAndLetters : public support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    support::WriteLessonLines("CHAT.OMD", {"[Le chat]", "Le chat dort sur le lit. Le chien aboie.",
                                           "*",         "&E",
                                           "4",         "O",
                                           "&E",        "4",
                                           "N",         "&I",
                                           "1",         "O",
                                           "&I",        "1",
                                           "N",         "&J",
                                           "4",         "&N",
                                           "4",         "&Z",
                                           "fin"});
  }

  static std::unique_ptr<ScriptedPlatform> Ombi(Script script) {
    auto p = std::make_unique<ScriptedPlatform>(std::move(script));
    p->SetMousePresent(false);
    p->Run(RunStudentProgram);
    return p;
  }

  // Title, name and the first lesson of the picker, for a new student.
  static Script NewStudent() {
    Script s;
    s.Key("Enter").Type("marie").Key("Enter").Key("Enter");
    return s;
  }

  // "Fin", the class for the best scores, and the table.
  static void Leave(Script& s) { s.Type("f").Type("CM1").Key("Enter").Key("Enter"); }

  // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void. The file
  // is read anew on each call, so call this only once Ombi has returned.
  static ResultSlot Slot(int n) {
    StudentRecord r;
    EXPECT_TRUE(DecodeStudentRecord(ReadBytes("MARIE.ELV"), r));
    return r.Lesson(1).Slot(n);
  }

  // The runner's score of a first run within its time allowance.
  static int Score(int help, int items, int seconds) {
    // Integer arithmetic, truncated twice: one help among 18 letters and 12 seconds give 1000 - 55
    // - 2 = 943. The multiplication comes first, since help / items alone would be 0; items must
    // not be 0.
    return 1000 - help * 1000 / items - seconds / 5;
  }
};

TEST_F(ClozeAndLetters, CommencerPlaysBothClozesInSequence) {
  Script s = NewStudent();
  // The 12 seconds cost 2 points, so the score is at most 998: three digits, as the five-column
  // check of the menu at the end needs.
  s.Type("c").Wait(12000).Snap("e1");
  s.Type("2").Key("Enter").Type("4").Key("Enter").Type("3").Key("Enter").Type("1").Key("Enter");
  // F1 supplies the "c" of "chat", so only "hat" is typed: 17 letters typed and one helped make
  // the 18.
  s.Snap("ask").Type("c").Key("Enter").Snap("e2").Key("F1").Type("hat").Type("dort");
  s.Type("chien").Type("aboie").Type("f").Snap("menu");
  Leave(s);
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);

  const Snapshot& e1 = SnapshotOf(*p, "e1");
  // The width counts characters, not bytes: the two-byte middle dot takes one of the 16 columns.
  EXPECT_EQ(e1.Text(24, 1, 16), " 1 \xC2\xB7 LACUNAIRE 1");
  EXPECT_EQ(e1.Text(62, 1, 7), "F1-Aide");
  EXPECT_TRUE(e1.Contains("Compléter avec les numéros des mots manquants"));
  EXPECT_TRUE(SnapshotOf(*p, "ask").Contains("Continuer"));
  const Snapshot& e2 = SnapshotOf(*p, "e2");
  EXPECT_EQ(e2.Text(24, 1, 16), " 2 \xC2\xB7 LACUNAIRE 2");
  EXPECT_TRUE(e2.Contains("Le ____ ____ sur le lit. Le _____ _____."));

  const ResultSlot one = Slot(1), two = Slot(2);
  EXPECT_EQ(one.code, "E1");
  EXPECT_EQ(one.passages, 1);
  EXPECT_GE(one.time, 12);
  EXPECT_EQ(one.help, 0);
  // The stored time goes into the expected score, so extra seconds in the run do not break the
  // check.
  EXPECT_EQ(one.score, Score(0, 4, one.time));
  EXPECT_EQ(two.code, "E2");
  EXPECT_EQ(two.passages, 1);
  // The slot holds a rounded percentage, 100 / 18 = 5.6 giving 6, while the score loses 55 points.
  EXPECT_EQ(two.help, 6);  // one help for 18 letters
  EXPECT_EQ(two.score, Score(1, 18, two.time));
  EXPECT_EQ(SnapshotOf(*p, "menu").Text(60, 4, 5), "  " + std::to_string(one.score));
}

TEST_F(ClozeAndLetters, ThePickerPlaysEachMissingLetterKind) {
  Script s = NewStudent();
  // Two steps down pass E1 and E2 and reach slot 3.
  s.Type("e").Key("Down").Key("Down").Key("Enter").Snap("i1");
  // One entry per run of adjacent holes, 13 letters in all; "chien" takes "ie", "aboie" takes "a"
  // then "oie".
  for (const char* hole : {"e", "a", "o", "u", "e", "i", "e", "ie", "a", "oie"}) s.Type(hole);
  s.Key("Enter").Key("Enter");           // I1 done, then its [ENTREE]
  s.Key("Enter").Snap("i2").Key("Esc");  // I2 abandoned: no [ENTREE]
  // Enter alone starts J, as the picker has moved on to the next exercise even after an abandoned
  // one.
  s.Key("Enter").Snap("j").Key("F1").Type("at").Type("ort").Type("hien").Type("boie");
  s.Key("Enter").Key("Enter");
  s.Key("Enter").Snap("n");
  for (const char* hole : {"c", "t", "d", "t", "c", "n", "a", "e"}) s.Type(hole);
  s.Key("Enter").Key("Enter").Key("Esc");
  Leave(s);
  auto p = Ombi(std::move(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);

  EXPECT_EQ(SnapshotOf(*p, "i1").Text(24, 1, 13), " 3 \xC2\xB7 VOYELLES");
  EXPECT_TRUE(SnapshotOf(*p, "i1").Contains("L_ ch_t d_rt s_r l_ l_t. L_ ch__n _b___."));
  EXPECT_TRUE(SnapshotOf(*p, "i2").Contains("_e __a_ _o__ _u_ _e _i_. _e __ie_ a_oie."));
  EXPECT_TRUE(SnapshotOf(*p, "j").Contains("Le c___ d___ sur le lit. Le c____ a____."));
  EXPECT_EQ(SnapshotOf(*p, "n").Text(24, 1, 22), " 6 \xC2\xB7 PREM/DERN LETTRES");
  EXPECT_TRUE(SnapshotOf(*p, "n").Contains("Le _ha_ _or_ sur le lit. Le _hie_ _boi_."));

  const ResultSlot i1 = Slot(3), i2 = Slot(4), j = Slot(5), n = Slot(6);
  EXPECT_EQ(i1.code, "I1");
  EXPECT_EQ(i1.score, Score(0, 13, i1.time));
  EXPECT_EQ(i2.code, "I2");
  EXPECT_EQ(i2.passages, 1);
  EXPECT_EQ(i2.score, 0);  // abandoned
  EXPECT_EQ(j.code, "J");
  EXPECT_EQ(j.help, 7);  // one help for 14 letters
  EXPECT_EQ(j.score, Score(1, 14, j.time));
  EXPECT_EQ(n.code, "N");
  EXPECT_EQ(n.score, Score(0, 8, n.time));
}

}  // namespace
}  // namespace ombi
