// DICTEE and RECITATION run by the student program: the runner's scoring of
// their counts and the result slot written.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::SnapshotOf;
using support::TrimRight;
using MemoryKindsInOmbi = support::KindRun;

// The runner's score of a run within its time allowance.
int Score(int help, int items, int seconds) {
  // Integer division drops the fractions: Score(2, 11, 21) is 1000 - 181 - 4 = 815. Counting at
  // least one item keeps the division defined, and the outer max keeps the result from going below
  // 0.
  return std::max(0, 1000 - help * 1000 / std::max(items, 1) - seconds / 5);
}

TEST_F(MemoryKindsInOmbi, DictationThroughCommencer) {
  Script s = Commencer();
  s.Wait(3000).Snap("field").Type("Le chat dort.").Key("Enter").Wait(1000);
  auto p = PlayLesson({"[Le chat]", "Le chat dort.", "*", "&G", "10", "&Z"}, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  const Snapshot& field = SnapshotOf(*p, "field");
  // The middle dot takes two bytes in UTF-8 but one screen cell, so the width asked for is 11
  // although the literal holds 12 bytes.
  EXPECT_EQ(field.Text(24, 1, 11), " 1 \xC2\xB7 DICTEE");
  EXPECT_EQ(field.Text(2, 3, 8), "Le chat ");
  EXPECT_EQ(field.Text(2, 12, 8), "Le chat ");
  // 11 characters, d = 10: 11 items; the allowance is 22 seconds.
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "G");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 0);
  // The expected score is worked out from the stored time, not from a fixed number. This bound has
  // to hold for it, because Score covers only runs within the allowance.
  EXPECT_LT(slot.time, 22);
  EXPECT_EQ(slot.score, Score(0, 11, slot.time));
}

TEST_F(MemoryKindsInOmbi, DictationWithoutItemsLosesTheWholeHelpShareOnOneError) {
  // No number on the parameter line: no items, counted as one by the runner.
  Script s = Commencer();
  s.Wait(2000).Type("Le chien dort.").Key("Enter").Wait(1500);
  // After the wrong check, End and nine Backspaces remove "ien dort." and leave "Le ch", which the
  // next typing completes to the right sentence.
  s.Key("End");
  for (int k = 0; k < 9; ++k) s.Key("Backspace");
  s.Type("at dort.").Key("Enter").Wait(1000);
  auto p = PlayLesson({"[Le chat]", "Le chat dort.", "*", "&G", "beaucoup", "&Z"}, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "G");
  // One error over one counted item is 1 * 100 / 1 = 100 percent, and the score of 1000 - 1000
  // stays at 0 whatever the time takes away.
  EXPECT_EQ(slot.help, 100);
  EXPECT_EQ(slot.score, 0);
}

TEST_F(MemoryKindsInOmbi, DictationEscapedScoresNothing) {
  Script s = Commencer();
  s.Wait(2000).Type("Le").Key("Esc");
  s.Snap("menu").Type("f").Type("CM1").Key("Enter").Key("Enter");
  auto p = PlayLesson({"[Le chat]", "Le chat dort.", "*", "&G", "5", "&Z"}, s);
  ASSERT_TRUE(p->Exited()) << p->Report();
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "G");
  // An escaped run still counts as a passage, unlike an impossible one; only its score is 0.
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.score, 0);
}

TEST_F(MemoryKindsInOmbi, RecitationThroughCommencerWithOneHelp) {
  Script s = Commencer();
  s.Wait(1000).Snap("shown").Wait(2500).Type("Le").Key("F1").Wait(1500);
  s.Type(" chat dort.").Key("Enter").Wait(500);
  auto p = PlayLesson({"[Le chat]", "Le chat dort.", "*", "&H", "&Z"}, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(p->ExitCode(), 0);
  const Snapshot& shown = SnapshotOf(*p, "shown");
  EXPECT_EQ(shown.Text(24, 1, 15), " 1 \xC2\xB7 RECITATION");
  EXPECT_EQ(shown.Text(2, 4, 14), "Le chat dort. ");
  // 11 characters: 5 items, 22 seconds; one help of five items.
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "H");
  EXPECT_EQ(slot.passages, 1);
  // 1 * 100 / 5 = 20 percent, while the score loses 1000 / 5 = 200 points.
  EXPECT_EQ(slot.help, 20);
  EXPECT_LT(slot.time, 22);
  EXPECT_EQ(slot.score, Score(1, 5, slot.time));
}

using SpokenDictationInOmbi = support::KindRun;

const std::vector<std::string> kSpoken = {"[Le chat]", "Le chat dort.", "*", "&T", "2", "&Z"};

TEST_F(SpokenDictationInOmbi, WithVoiceOneF1AndOneWrongCheckCostTwoHelps) {
  Script s = Commencer();
  // "dors." is wrong by one letter, which costs the second help after F1. Del and "t" then turn it
  // into "dort.", so the cursor must stand on the "s" when typing resumes.
  s.Wait(1000).Snap("field").Type("Le chat").Key("F1").Wait(100).Type(" dors.").Key("Enter");
  s.Wait(1000).Key("Del").Type("t").Key("Enter").Wait(1000);
  auto p = PlayLesson(kSpoken, Leave(s), true, {"V"});
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_EQ(SnapshotOf(*p, "field").Text(24, 1, 17), " 1 \xC2\xB7 DICTEE ORALE");
  EXPECT_EQ(p->Speech().size(), 3u);  // twice, and once for F1
  EXPECT_EQ(p->Hushes(), 1);          // once it is over
  // 11 characters: 11 items, 22 seconds.
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "T");
  EXPECT_EQ(slot.passages, 1);
  // Multiplying comes before dividing: 200 / 11 gives 18, where 2 / 11 alone would already be 0.
  EXPECT_EQ(slot.help, 2 * 100 / 11);
  EXPECT_LT(slot.time, 22);
  EXPECT_EQ(slot.score, Score(2, 11, slot.time));
}

TEST_F(SpokenDictationInOmbi, EscapedItScoresNothing) {
  Script s = Commencer();
  s.Wait(1000).Type("Le").Key("Esc");
  s.Snap("menu").Type("f").Type("CM1").Key("Enter").Key("Enter");
  auto p = PlayLesson(kSpoken, s, true, {"V"});
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_GE(p->Hushes(), 1);  // nothing more is said once it is left
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "T");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.score, 0);
}

TEST_F(SpokenDictationInOmbi, WithoutVoiceItIsImpossibleAndNothingIsRecorded) {
  Script s = Commencer();
  // Without the last two arguments of the other spoken tests the run has no voice, and the slot
  // keeps zero passages.
  auto p = PlayLesson(kSpoken, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_TRUE(p->Speech().empty());
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.passages, 0);
  EXPECT_EQ(slot.score, 0);
}

}  // namespace
}  // namespace ombi
