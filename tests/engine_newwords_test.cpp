// MOTS NOUVEAUX: each new word typed three times under its label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

std::vector<std::string> Lesson(const std::vector<std::string>& words) {
  std::vector<std::string> l{"Le chat mange une pomme de terre.", "*", "&C"};
  for (const std::string& w : words) l.push_back(Cp(w));
  l.insert(l.end(), {"*", "&Z"});
  return l;
}

// Each typing of a word, thrice.
Script& Thrice(Script& s, const std::string& word) {
  for (int i = 0; i < 3; ++i) s.Type(word);
  return s;
}

TEST(NewWords, ThreeWordsStandOnRowsFourSevenAndTenEachTypedThrice) {
  Script s;
  s.Snap("first");
  Thrice(s, "chat").Snap("second");
  Thrice(s, "pomme de terre");
  s.Type("ab").Snap("typing").Type("c").Type("abc").Type("abc");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, Lesson({"chat", "pomme de terre", "abc", ""}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 3);  // the empty line is no word
  EXPECT_EQ(run.counts.timeAllowance, 75);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p.Tones().empty());

  const Snapshot& first = SnapshotOf(p, "first");
  EXPECT_EQ(first.Text(7, 24, 33), "Taper 3 fois chaque mot nouveau. ");
  // Window row 4 is screen row 6; the field under the word, after the label.
  EXPECT_EQ(TrimRight(first.Row(6)), " Mot nouveau n° 1 : chat");
  EXPECT_EQ(first.Text(21, 7, 5), "**** ");
  EXPECT_EQ(first.Attr(21, 7), 0x71);  // the field in the inverse role
  EXPECT_EQ(first.cursorCol, 21);
  EXPECT_EQ(first.cursorRow, 7);

  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(TrimRight(second.Row(9)), " Mot nouveau n° 2 : pomme de terre");
  EXPECT_EQ(second.Text(21, 10, 15), "************** ");  // the field has the word's length
  EXPECT_EQ(second.Text(21, 7, 4), "chat");               // the last typing stays
  EXPECT_EQ(second.Attr(21, 7), 0x3F);                    // redrawn highlighted

  const Snapshot& typing = SnapshotOf(p, "typing");
  EXPECT_EQ(TrimRight(typing.Row(12)), " Mot nouveau n° 3 : abc");
  EXPECT_EQ(typing.Text(21, 13, 3), "ab*");
}

TEST(NewWords, WrongTypingsSoundTheToneAndDoNotCount) {
  // Case and accents count: "Ete" and "ete" are wrong for "été".
  Script s;
  s.Type("Ete").Type("ete").Snap("wrong");
  Thrice(s, "été");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, Lesson({"été"}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 1);
  EXPECT_EQ(run.counts.timeAllowance, 25);
  // Two falling tones, each ended by silence.
  EXPECT_EQ(support::TonesPlayed(p), 2);
  // The field is filled with "*" again for the next typing.
  EXPECT_EQ(SnapshotOf(p, "wrong").Text(21, 7, 3), "***");
}

TEST(NewWords, EscapeAbandonsAndF1OnlyEndsTheField) {
  ScriptedPlatform p{Script().Type("ch").Key("F1").Snap("after help").Key("Esc")};
  const RoutineRun run = RunRoutine(p, Lesson({"chat"}));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.help, 0);  // no help for this kind
  EXPECT_EQ(run.counts.itemCount, 1);
  // F1 ended the field with "ch**", a wrong typing: the field is offered again.
  EXPECT_EQ(SnapshotOf(p, "after help").Text(21, 7, 4), "****");
  EXPECT_FALSE(p.Tones().empty());
}

TEST(NewWords, LaterWordsScrollTheWindowAndKeepTheirFieldInside) {
  std::vector<std::string> words;
  for (char c = 'a'; c < 'a' + 10; ++c) words.push_back(std::string(3, c));
  Script s;
  for (int i = 0; i < 10; ++i) {
    if (i == 5) s.Snap("sixth");
    if (i == 7) s.Snap("eighth");
    if (i == 9) s.Snap("tenth");
    Thrice(s, words[i]);
  }
  ScriptedPlatform p{s};
  std::vector<std::string> lines = words;
  lines.push_back("kkk");  // an eleventh line is not kept
  const RoutineRun run = RunRoutine(p, Lesson(lines));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 10);
  EXPECT_EQ(run.counts.timeAllowance, 250);
  // The sixth word: the window scrolled by two, its label on window row 17.
  const Snapshot& sixth = SnapshotOf(p, "sixth");
  EXPECT_EQ(TrimRight(sixth.Row(19)), " Mot nouveau n° 6 : fff");
  EXPECT_EQ(TrimRight(sixth.Row(4)), " Mot nouveau n° 1 : aaa");
  // From the eighth on, each label stands on window row 18, its field on 19.
  for (const char* label : {"eighth", "tenth"}) {
    const Snapshot& sn = SnapshotOf(p, label);
    EXPECT_EQ(sn.cursorRow, 21) << label;
    EXPECT_EQ(sn.Text(2, 20, 14), "Mot nouveau n°") << label;
  }
  EXPECT_EQ(TrimRight(SnapshotOf(p, "tenth").Row(20)), " Mot nouveau n°10 : jjj");
  EXPECT_EQ(TrimRight(SnapshotOf(p, "tenth").Row(17)), " Mot nouveau n° 9 : iii");
}

TEST(NewWords, NoWordIsImpossible) {
  EXPECT_EQ(ExpectImpossible({"Un texte.", "*", "&C", "", "   ", "*", "&Z"}).counts.itemCount, 0);
}

using NewWordsInOmbi = support::KindRun;

TEST_F(NewWordsInOmbi, ARunWithWrongTypingsScoresByTimeAlone) {
  Script s = Commencer();
  s.Snap("status").Type("chin").Type("chat").Wait(30000).Type("chat").Type("chat");
  auto p = PlayLesson({"Le chat dort.", "*", "&C", "chat", "*", "&Z", "fin"}, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  // The status line names the exercise and shows no help key.
  const Snapshot& status = SnapshotOf(*p, "status");
  EXPECT_EQ(status.Text(24, 1, 18), " 1 \xC2\xB7 MOTS NOUVEAUX");
  EXPECT_FALSE(status.Contains("F1-Aide"));
  EXPECT_TRUE(SnapshotOf(*p, "pause").Contains("[ENTREE]"));
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "C");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 0);
  EXPECT_EQ(slot.time, 30);
  // 30 s over an allowance of 25: 1000 - 30 div 5 - round(sqrt(5)).
  EXPECT_EQ(slot.score, 1000 - 6 - 2);
}

}  // namespace
}  // namespace ombi
