// SILHOUETTE 1 to 4 on the headless platform: the masked block, the typed
// words uncovered, help, Escape and the block edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::ExpectImpossible;
using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TrimRight;

// A one-block lesson whose K exercise has the minimum length and the two flags.
std::vector<std::string> CatLesson(const char* minLength, const char* separator, const char* echo) {
  return {"[Le chat]", "Le chat dort. Il dort bien.", "*", "&K", minLength, separator, echo, "&Z"};
}

std::string Row(const Snapshot& s, int row) { return TrimRight(s.Row(row)); }

TEST(Silhouette, FoundWordsAreUncoveredWithTheirLettersUntilTheBlockIsWhole) {
  ScriptedPlatform p{
      Script().Snap("start").Type("chat").Key("Enter").Snap("chat").Type("dort bien").Key("Enter")};
  const RoutineRun run = RunRoutine(p, CatLesson("4", "O", "O"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);

  const Snapshot& start = SnapshotOf(p, "start");
  EXPECT_EQ(Row(start, 3), " Le chat");  // the title
  EXPECT_EQ(Row(start, 4), " Le ____ ____. Il ____ ____.");
  EXPECT_EQ(start.Text(7, 24, 16), "MOTS DU TEXTE : ");
  EXPECT_EQ(start.cursorCol, 23);
  EXPECT_EQ(start.cursorRow, 24);
  // With echo the t of "dort" shows too.
  EXPECT_EQ(Row(SnapshotOf(p, "chat"), 4), " Le chat ___t. Il ___t ____.");
  // The field was offered empty again: every typed word was found.
  EXPECT_EQ(TrimRight(SnapshotOf(p, "chat").Text(23, 24, 20)), "");

  EXPECT_EQ(Row(p.Current(), 4), " Le chat dort. Il dort bien.");
  // Four chosen words of four letters; with echo 10 x sqrt(tokens) a sentence:
  // the first has the title's line-end mark and 4 tokens (22), the second 4 (20).
  EXPECT_EQ(run.counts.itemCount, 16);
  EXPECT_EQ(run.counts.timeAllowance, 42);
  EXPECT_EQ(run.help, 0);
  EXPECT_TRUE(p.Tones().empty());
}

struct VariantCase {
  const char* separator;
  const char* echo;
  const char* start;
  const char* afterChat;
  int timeAllowance;
};

TEST(Silhouette, TheTwoFlagsGiveTheFourVariants) {
  const VariantCase cases[] = {
      {"O", "O", " Le ____ ____. Il ____ ____.", " Le chat ___t. Il ___t ____.", 42},
      {"N", "O", " Le _________. Il _________.", " Le chat ___t. Il ___t_____.", 42},
      {"O", "N", " Le ____ ____. Il ____ ____.", " Le chat ____. Il ____ ____.", 16},
      {"N", "N", " Le _________. Il _________.", " Le chat ____. Il _________.", 16},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(std::string(c.separator) + c.echo);
    ScriptedPlatform p{Script().Snap("start").Type("chat").Key("Enter").Snap("chat").Key("Esc")};
    const RoutineRun run = RunRoutine(p, CatLesson("4", c.separator, c.echo));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Abandoned);
    EXPECT_EQ(Row(SnapshotOf(p, "start"), 4), c.start);
    EXPECT_EQ(Row(SnapshotOf(p, "chat"), 4), c.afterChat);
    EXPECT_EQ(run.counts.timeAllowance, c.timeAllowance);
  }
}

TEST(Silhouette, AWordNotInTheBlockSoundsTheToneAndStaysInTheField) {
  ScriptedPlatform p{Script().Type("chien").Key("Enter").Snap("again").Key("Esc").Snap("gone")};
  const RoutineRun run = RunRoutine(p, CatLesson("4", "O", "O"));
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& again = SnapshotOf(p, "again");
  EXPECT_EQ(Row(again, 4), " Le ____ ____. Il ____ ____.");
  EXPECT_EQ(again.Text(23, 24, 6), "chien ");
  EXPECT_FALSE(p.Tones().empty());
  EXPECT_EQ(p.Tones().front().hertz, 500);  // the falling error tone
  // Escape abandons at once and leaves the screen as it is.
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(Row(p.Current(), 4), " Le ____ ____. Il ____ ____.");
}

TEST(Silhouette, HelpPutsTheFirstHiddenLetterRightAndIsCounted) {
  ScriptedPlatform p{Script().Key("F1").Snap("helped").Type("chat dort bien").Key("Enter")};
  const RoutineRun run = RunRoutine(p, CatLesson("4", "O", "O"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(SnapshotOf(p, "helped"), 4), " Le c___ ____. Il ____ ____.");
  EXPECT_EQ(run.help, 1);
  EXPECT_TRUE(p.Tones().empty());  // a turn with help sounds no tone
}

TEST(Silhouette, EchoIgnoresCaseForPlainLettersOnly) {
  ScriptedPlatform p{Script().Snap("start").Type("été").Key("Enter").Snap("found").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {Cp("été tête Tel élève."), "*", "&K", "3", "O", "O", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(Row(SnapshotOf(p, "start"), 3), " ___ ____ ___ _____.");
  // t and T show everywhere, é too, but not ê, è, e.
  EXPECT_EQ(Row(SnapshotOf(p, "found"), 3), " été t_t_ T__ é____.");
}

TEST(Silhouette, DigitsStayVisibleAndAccentedCapitalsAreLetters) {
  ScriptedPlatform p{Script().Snap("start").Type("R2D2").Key("Enter").Snap("found").Key("Esc")};
  const RoutineRun run = RunRoutine(p, {Cp("École de R2D2."), "*", "&K", "4", "O", "N", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  // École is one word, masked whole; digits stay inside their word.
  EXPECT_EQ(Row(SnapshotOf(p, "start"), 3), " _____ de _2_2.");
  EXPECT_EQ(Row(SnapshotOf(p, "found"), 3), " _____ de R2D2.");
  EXPECT_EQ(run.counts.itemCount, 9);
  EXPECT_EQ(run.counts.timeAllowance, 9);  // without echo: the chosen words' lengths
}

TEST(Silhouette, PresetListsChooseTheWordsPerBlockAndCaseCounts) {
  // List 1 hides "le" and "chat", list 2 "pie"; "Le" typed for "le" is not found.
  const std::vector<std::string> lesson = {
      "[Un]", "Il voit le chat.", "[Deux]", "La pie.", "*", "&K", "0", "O",
      "N",    "le chat",          "*",      "pie",     "*", "&Z"};
  ScriptedPlatform p{Script()
                         .Snap("start")
                         .Type("Le")
                         .Key("Enter")
                         .Snap("case")
                         .Key("Del")  // the field offers it again, the cursor at its start
                         .Key("Del")
                         .Type("le chat")
                         .Key("Enter")
                         .Snap("wait")
                         .Key("Enter")
                         .Snap("second")
                         .Type("pie")
                         .Key("Enter")};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Row(SnapshotOf(p, "start"), 4), " Il voit __ ____.");
  const Snapshot& caseSnap = SnapshotOf(p, "case");
  EXPECT_EQ(Row(caseSnap, 4), " Il voit __ ____.");
  EXPECT_EQ(caseSnap.Text(23, 24, 3), "Le ");
  EXPECT_FALSE(p.Tones().empty());
  // The finished block waits for [ENTREE]; the next starts below it.
  const Snapshot& wait = SnapshotOf(p, "wait");
  EXPECT_EQ(Row(wait, 4), " Il voit le chat.");
  EXPECT_TRUE(wait.Contains("[ENTREE]"));
  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(Row(second, 4), " Il voit le chat.");
  EXPECT_EQ(Row(second, 5), " Deux");
  EXPECT_EQ(Row(second, 6), " La ___.");
  EXPECT_EQ(run.counts.itemCount, 2 + 4 + 3);
}

TEST(Silhouette, ABlockWithoutChosenWordsIsShownWholeAtOnce) {
  ScriptedPlatform p{Script().Snap("first").Key("Enter").Snap("second").Key("Esc")};
  const RoutineRun run = RunRoutine(
      p, {"[Un]", "Il pleut.", "[Deux]", "Le vent souffle.", "*", "&K", "6", "O", "O", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  const Snapshot& first = SnapshotOf(p, "first");
  EXPECT_EQ(Row(first, 4), " Il pleut.");
  EXPECT_FALSE(first.Contains("MOTS DU TEXTE"));
  EXPECT_TRUE(first.Contains("[ENTREE]"));
  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(Row(second, 6), " Le vent _______.");
  EXPECT_TRUE(second.Contains("MOTS DU TEXTE"));
}

TEST(Silhouette, EchoTimeIsTenTimesTheRootOfEachSentencesTokens) {
  // Nothing reaches 30 letters: the text is whole at once, nothing to type.
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, {"Un deux trois quatre cinq six sept huit. Un deux trois "
                                        "quatre cinq six sept huit neuf.",
                                        "*", "&K", "30", "O", "O", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 0);
  EXPECT_EQ(run.counts.timeAllowance, 30 + 32);  // 9 tokens, then 10
}

TEST(Silhouette, ATextWithoutWordsEndsAtOnce) {
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, {"*", "&K", "3", "O", "O", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.counts.itemCount, 0);
}

TEST(Silhouette, ABlockTallerThanTheWorkAreaIsImpossible) {
  std::vector<std::string> lesson(20, "Il pleut.");
  lesson.insert(lesson.end(), {"*", "&K", "3", "O", "O", "&Z"});
  ExpectImpossible(lesson);
}

TEST(Silhouette, ABlockThatDoesNotFitBelowTheLastStartsAtTheTop) {
  std::vector<std::string> lesson = {"[Un]"};
  lesson.insert(lesson.end(), 12, "Il pleut.");
  lesson.push_back("[Deux]");
  lesson.insert(lesson.end(), 12, "Il vente.");
  lesson.insert(lesson.end(), {"*", "&K", "6", "O", "O", "&Z"});
  // Nothing is hidden: block 1 waits for [ENTREE], block 2 ends the run.
  ScriptedPlatform p{Script().Snap("first").Key("Enter")};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(Row(SnapshotOf(p, "first"), 3), " Un");
  const Snapshot second = p.Current();
  EXPECT_EQ(Row(second, 3), " Deux");
  EXPECT_EQ(Row(second, 4), " Il vente.");
  EXPECT_EQ(Row(second, 15), " Il vente.");  // its twelfth line
  EXPECT_EQ(Row(second, 16), "");
}

}  // namespace
}  // namespace ombi
