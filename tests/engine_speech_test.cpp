// Option V in the exercises: the texts LECTURE, LISTE DES MOTS, DICTEE and
// DICTEE ORALE ask the platform to say, in order, and the exercises without
// a voice to hear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/engine/KindRoutines.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;

// What was said, in UTF-8, and at which pace.
std::vector<std::string> Said(const ScriptedPlatform& p, SpeechPace pace = SpeechPace::Reading) {
  std::vector<std::string> s;
  // An event at another pace gets a "~" in front, so one comparison with plain texts checks the
  // words, their order and the pace together.
  for (const SpeechEvent& e : p.Speech())
    s.push_back((e.pace == pace ? "" : "~") + TrimRight(Cp850ToUtf8(e.text)));
  return s;
}

// The sources are UTF-8 but the lessons are read in code page 850, where "ê" is one byte. Said
// converts back, so the expected texts can stay in UTF-8.
std::vector<std::string> Cp850Lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> l;
  for (const std::string& u : utf8) l.push_back(Cp(u));
  return l;
}

// Two titles and three sentences, so five things to say. The blank before "!" belongs to its
// sentence and must not cut it in two.
const std::vector<std::string> kTwoBlocks = {"[Le chat]", "Le chat dort. Il rêve !", "[La souris]",
                                             "Elle danse."};

// The option is given here as a small "v" and elsewhere as "V"; both must switch the voice on.
TEST(Speech, TheReadingSaysEachTitleAndSentenceAsItsWritingBegins) {
  Script s;
  s.Wait(300).Snap("first").Wait(5000).Key("Enter");
  ScriptedPlatform p{s, {"v"}};
  std::vector<std::string> lesson = Cp850Lines(kTwoBlocks);
  lesson.insert(lesson.end(), {"*", "&A", "&Z"});
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(Said(p), (std::vector<std::string>{"Le chat", "Le chat dort.", "Il rêve !", "La souris",
                                               "Elle danse."}));
  // Said one by one with the writing: the second sentence well after the first.
  ASSERT_EQ(p.Speech().size(), 5u);
  // The title is spoken at time zero, with the start of its writing and not after it.
  EXPECT_EQ(p.Speech()[0].atMs, 0);
  EXPECT_GT(p.Speech()[2].atMs, p.Speech()[1].atMs + 500);
  EXPECT_EQ(p.Hushes(), 1);  // the pupil went on: what is left is not said
  EXPECT_FALSE(SnapshotOf(p, "first").Contains("Pas de son"));
}

// The same lesson as above with no option given, so that silence can come only from the missing V.
TEST(Speech, WithoutVNothingIsSaid) {
  std::vector<std::string> lesson = Cp850Lines(kTwoBlocks);
  lesson.insert(lesson.end(), {"*", "&A", "&Z"});
  Script s;
  s.Wait(5000).Key("Enter");
  ScriptedPlatform p{s};
  ASSERT_TRUE(RunRoutine(p, lesson).returned) << p.Report();
  EXPECT_TRUE(p.Speech().empty());
}

// VoiceOn is called directly first, to see the notice and time it; the reading then runs in the
// same context, which must remember that the notice was given.
TEST(Speech, WithoutSoundPasDeSonIsShownOnceAndNothingSaid) {
  Script s;
  s.Wait(5000).Snap("reading").Key("Enter");
  ScriptedPlatform p{s, {"V"}};
  p.SetSpeechHeard(false);
  support::RunScene(p, Cp850Lines({"Il pleut.", "*", "&A", "&Z"}), [&](Context& ctx) {
    // The platform's own clock is compared before and after, so the call itself must hold the
    // notice for exactly 1000 ms.
    const long before = p.ElapsedMs();
    EXPECT_FALSE(VoiceOn(ctx));
    EXPECT_EQ(p.Current().Text(7, 24, 10), "Pas de son");
    EXPECT_EQ(p.ElapsedMs() - before, 1000);
    // The notice has to be wiped here: otherwise the last check inside the scene could find the
    // old one and fail though no second notice was shown.
    ClearBottomArea(ctx);
    // Once only: the reading goes on silently.
    ExerciseCounts counts;
    RunReading(ctx, counts, RunPlace::Student);
    EXPECT_FALSE(VoiceOn(ctx));
    EXPECT_FALSE(p.Current().Contains("Pas de son"));
  });
  EXPECT_TRUE(p.Speech().empty());
  EXPECT_FALSE(SnapshotOf(p, "reading").Contains("Pas de son"));
}

// Moving the choice says nothing; Enter or a click does. Enter says "chat", Down and Enter "dort",
// and Right leaves the choice where it was, so the next Enter says "dort" again. Escape is the
// normal way out of the list, hence Completed and not Abandoned.
TEST(Speech, TheWordListSaysTheWordChosenWithEnterOrAClick) {
  Script s;
  s.Snap("list").Key("Enter").Key("Down").Key("Enter").Key("Right").Key("Enter");
  // Column 3 is the second letter of a word that starts in column 2, and row 5 is the third word,
  // as the list begins on row 3.
  s.Click(2 + 20 * 0 + 1, 3 + 2).Snap("clicked").Key("Esc");
  ScriptedPlatform p{s, {"V"}};
  const RoutineRun run = RunRoutine(p, {"Le chat dort. Il rêve !", "*", "&Y", "&Z"});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // The list: chat, dort, il, le, rêve (one column); Right has no column to
  // go to, and the click falls on "il".
  EXPECT_EQ(TrimRight(SnapshotOf(p, "list").Row(3)), " chat");
  EXPECT_EQ(Said(p), (std::vector<std::string>{"chat", "dort", "dort", "Il"}));
  EXPECT_EQ(SnapshotOf(p, "list").Text(7, 24, 22), "Flèches et Entrée : en");
  const Snapshot& clicked = SnapshotOf(p, "clicked");
  // Row 3 holds "chat", no longer chosen, and serves as the plain attribute to compare with.
  EXPECT_NE(clicked.Attr(2, 5), clicked.Attr(2, 3));  // "il" chosen
}

// Unlike the reading, the dictation does not say the titles: two parts are expected from two
// blocks. The lone Enter after the one-second wait leaves the first block once its part is right.
TEST(Speech, TheDictationSaysEachPartOnceBeforeItIsCovered) {
  Script s;
  s.Wait(1500).Type("Le chat dort.").Key("Enter").Wait(1000).Key("Enter");
  s.Wait(1500).Type("Elle danse.").Key("Enter");
  ScriptedPlatform p{s, {"V"}};
  p.SetMousePresent(false);
  std::vector<std::string> lesson = {"[Le chat]", "Le chat dort.", "[La souris]", "Elle danse."};
  lesson.insert(lesson.end(), {"*", "&G", "5", "&Z"});
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Said(p, SpeechPace::Dictation),
            (std::vector<std::string>{"Le chat dort.", "Elle danse."}));
}

// DICTEE ORALE on one part, "Le chat dort." (11 characters run together).
std::vector<std::string> Spoken(const std::string& times) {
  // The title is "Titre" so that finding "chat" on the screen can only mean that the part was
  // shown. The number of times is passed as text, which lets a test give an empty or unreadable
  // line.
  return {"[Titre]", "Le chat dort.", "*", "&T", times, "&Z"};
}

// The empty parameter line stands for two times. The title is on row 3 and the field on row 5 from
// column 2; the blanks of the part are not counted, so "Lechatdort." gives 11 items.
TEST(SpokenDictation, ThePartIsSaidTwiceNeverShownAndTypedRight) {
  Script s;
  s.Snap("field").Type("Le chat dort.").Key("Enter");
  ScriptedPlatform p{s, {"V"}};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Spoken(""));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(Said(p, SpeechPace::Dictation),
            (std::vector<std::string>{"Le chat dort.", "Le chat dort."}));
  // Every character an item, 2 seconds each.
  EXPECT_EQ(run.counts.itemCount, 11);
  EXPECT_EQ(run.counts.timeAllowance, 22);
  EXPECT_EQ(run.help, 0);
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(3)), " Titre");
  EXPECT_FALSE(field.Contains("chat"));
  EXPECT_EQ(field.cursorCol, 2);
  EXPECT_EQ(field.cursorRow, 5);
  EXPECT_EQ(field.Text(7, 24, 23), "Écrire le texte entendu");
}

TEST(SpokenDictation, TheParameterSaysHowManyTimes) {
  const struct {
    const char* line;
    size_t times;
  } cases[] = {{"1", 1}, {"3", 3}, {"0", 2}, {"9", 3}, {"deux", 2}, {"-1", 2}};
  for (const auto& c : cases) {
    Script s;
    s.Type("Le chat dort.").Key("Enter");
    ScriptedPlatform p{s, {"V"}};
    ASSERT_TRUE(RunRoutine(p, Spoken(c.line)).returned) << c.line << p.Report();
    EXPECT_EQ(p.Speech().size(), c.times) << c.line;
  }
}

// The part is said once by the parameter, so the second saying can come only from F1. The text
// typed so far stays, with the cursor after its 7 characters, and typing goes on from there.
TEST(SpokenDictation, F1SaysItAgainForOneHelp) {
  Script s;
  s.Type("Le chat").Key("F1").Wait(100).Snap("after F1").Type(" dort.").Key("Enter");
  ScriptedPlatform p{s, {"V"}};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Spoken("1"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 0);  // F1 checks nothing
  EXPECT_EQ(Said(p, SpeechPace::Dictation),
            (std::vector<std::string>{"Le chat dort.", "Le chat dort."}));
  const Snapshot& after = SnapshotOf(p, "after F1");
  EXPECT_EQ(TrimRight(after.Row(5)), " Le chat");
  EXPECT_EQ(after.cursorCol, 2 + 7);
  EXPECT_FALSE(after.Contains("dort"));
}

// Each wrong check costs one help and one tone. The first shows only where the error is; the
// second also shows the model.
TEST(SpokenDictation, TwoWrongChecksCostTwoHelpsAndShowTheModel) {
  Script s;
  s.Type("Le chien dort.").Key("Enter").Wait(500).Snap("first wrong");
  // Enter alone gives the same wrong text again, since the field kept it.
  s.Key("Enter").Wait(1000).Snap("second wrong");
  // The cursor stands on the "i" of "chien", after the five characters "Le ch" that agree. Three
  // deletions remove "ien", and "at" is inserted before " dort.".
  s.Key("Del").Key("Del").Key("Del").Type("at").Key("Enter");
  ScriptedPlatform p{s, {"V"}};
  p.SetMousePresent(false);
  const RoutineRun run = RunRoutine(p, Spoken("2"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 2);
  EXPECT_EQ(TonesPlayed(p), 2);
  // The field again from the first difference; the model still unseen.
  const Snapshot& first = SnapshotOf(p, "first wrong");
  EXPECT_EQ(TrimRight(first.Row(5)), " Le chien dort.");
  EXPECT_EQ(first.cursorCol, 2 + 5);
  EXPECT_EQ(first.cursorRow, 5);
  EXPECT_FALSE(first.Contains("chat"));
  // After the second, the model stands under the field.
  const Snapshot& second = SnapshotOf(p, "second wrong");
  EXPECT_EQ(TrimRight(second.Row(10)), " Le chat dort.");
  EXPECT_EQ(second.cursorCol, 2 + 5);
  // Two sayings come from the parameter: a wrong check does not say the part again, as F1 does.
  EXPECT_EQ(p.Speech().size(), 2u);
}

// Leaving in the middle of an answer must also stop the voice, or the part could still be heard
// after the exercise.
TEST(SpokenDictation, EscapeAbandonsItAndHushesTheVoice) {
  Script s;
  s.Type("Le").Key("Esc");
  ScriptedPlatform p{s, {"V"}};
  const RoutineRun run = RunRoutine(p, Spoken("2"));
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Abandoned);
  EXPECT_EQ(p.Hushes(), 1);
}

TEST(SpokenDictation, WithoutVOrWithoutSoundItIsImpossibleAndCountsNothing) {
  // Sound is off in both passes: first without the option, then with it. Either way the exercise
  // is refused before any item or time is counted, so it cannot weigh on a score.
  for (const bool v : {false, true}) {
    Script s;
    s.Snap("shown");
    ScriptedPlatform p{s, v ? std::vector<std::string>{"V"} : std::vector<std::string>{}};
    p.SetSpeechHeard(false);
    const RoutineRun run = RunRoutine(p, Spoken("2"));
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Impossible) << v;
    EXPECT_EQ(run.counts.itemCount, 0);
    EXPECT_EQ(run.counts.timeAllowance, 0);
    EXPECT_TRUE(p.Speech().empty());
    EXPECT_TRUE(p.Current().Contains("Exercice impossible ..."));
  }
}

}  // namespace
}  // namespace ombi
