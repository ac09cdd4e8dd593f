// SKETCH, TRADUCTION and DIVERS: the cue of each reply group, the reply typed
// until one of its variants is right, contractions accepted in either form,
// and the text seen again with F2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/engine/ExerciseDispatch.h"
#include "shared/engine/LessonLoad.h"
#include "shared/lesson/Directive.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/ScriptedPlatform.h"
#include "student/ExerciseRunner.h"
#include "tests/support/AnswerField.h"
#include "tests/support/KindRun.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"

namespace ombi {
namespace {

using support::RoutineRun;
using support::RunRoutine;
using support::SnapshotOf;
using support::TonesPlayed;
using support::TrimRight;

// Work-window rows start on screen row 3, its columns on screen column 2.
const std::vector<std::string> kTranslation = {"[Le texte]",
                                               "Tom: I don't know.",
                                               "*",
                                               "&R",
                                               "Traduire :",
                                               "*",
                                               "[Je ne sais pas : ]",
                                               "I don't know.",
                                               "*",
                                               "[Oui : ]",
                                               "Yes, I do.",
                                               "[ ]",
                                               "Yes.",
                                               "*",
                                               "*",
                                               "&Z"};

// The same dialogue as a free exercise whose text F2 shows again.
const std::vector<std::string> kReview = {
    "[Le texte]", "Tom: I don't know.", "*", "&X", "#2", "Answer:", "*",
    "[Tom: ]",    "I don't know.",      "*", "*",  "&Z"};

// The colours a test compares with, read from a context and not written as numbers, so that the
// tests hold if the palette changes.
struct Roles {
  uint8_t normal = 0, inverse = 0, bright = 0;
};
Roles RoleAttrs() {
  Roles r;
  ScriptedPlatform p{Script()};
  // An empty scene gives a context to ask for the attributes. They are compared with screens from
  // other platforms, which works because every scene here starts from the same setup.
  support::RunScene(p, {}, [&](Context& ctx) {
    r.normal = RoleAttr(ctx, kRoleNormal);
    r.inverse = RoleAttr(ctx, kRoleInverse);
    r.bright = RoleAttr(ctx, kRoleBright);
  });
  return r;
}

// In the lesson, a line in brackets opens a cue and the lines after it are the reply; "[ ]" opens
// another variant of the same reply. The second answer uses that variant, Yes, while items and
// time are counted from the first one.
TEST(Dialogue, EachCueIsAnsweredAndTheRightReplyDrawnInItsPlace) {
  const Roles roles = RoleAttrs();
  ScriptedPlatform p{Script()
                         .Snap("first")
                         .Type("I don't know.")
                         .Key("Enter")
                         .Snap("second")
                         .Type("Yes.")
                         .Key("Enter")};
  const RoutineRun run = RunRoutine(p, kTranslation);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // "I don't know." and "Yes, I do.": 4 + 5 tokens, 11 + 10 and 8 + 10 seconds.
  EXPECT_EQ(run.counts.itemCount, 9);
  EXPECT_EQ(run.counts.timeAllowance, 39);
  EXPECT_EQ(run.help, 0);
  EXPECT_EQ(TonesPlayed(p), 0);

  // The statement, an empty row, then the cue with the field after it.
  const Snapshot& first = SnapshotOf(p, "first");
  EXPECT_EQ(TrimRight(first.Row(3)), " Traduire :");
  EXPECT_EQ(TrimRight(first.Row(4)), "");
  EXPECT_EQ(TrimRight(first.Row(5)), " Je ne sais pas :");
  // The cue has 17 characters with its last space and starts in column 2, so the field begins at 2
  // + 17 = 19.
  EXPECT_EQ(first.cursorCol, 19);
  EXPECT_EQ(first.cursorRow, 5);
  EXPECT_EQ(first.Attr(19, 5), roles.inverse);
  EXPECT_EQ(first.Attr(78, 6), roles.inverse);  // the field runs to the end of the next row
  // The right reply in bright, the next cue on the next row.
  const Snapshot& second = SnapshotOf(p, "second");
  EXPECT_EQ(TrimRight(second.Row(5)), " Je ne sais pas : I don't know.");
  EXPECT_EQ(second.Attr(19, 5), roles.bright);
  // The same column one row down now belongs to the field of the next cue, so it is inverse while
  // the finished reply above it is bright.
  EXPECT_EQ(second.Attr(19, 6), roles.inverse);
  EXPECT_EQ(TrimRight(second.Row(6)), " Oui :");
  // "Oui : " has six characters, so this field starts at 2 + 6.
  EXPECT_EQ(second.cursorCol, 8);
  // The second variant is right too.
  EXPECT_EQ(TrimRight(p.Current().Row(6)), " Oui : Yes.");
  EXPECT_EQ(p.Current().Attr(8, 6), roles.bright);
}

TEST(Dialogue, TheOtherContractionFormIsRightToo) {
  // Typed in full, a typographic apostrophe, the second reading.
  const std::vector<std::string> lesson{
      "Il pleut.", "*",     "&S",           "*", "[A: ]", "I don't know.",
      "*",         "[B: ]", "He has gone.", "*", "*",     "&Z"};
  // The lesson has the short form of the first reply and the long form of the second, and the
  // script types the other one each time. "He's" can mean he is or he has; the answer must pass on
  // the second meaning. The quote is typed as its three UTF-8 bytes.
  ScriptedPlatform p{
      Script().Type("I do not know.").Key("Enter").Type("He\xE2\x80\x99s gone.").Key("Enter")};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TonesPlayed(p), 0);
  // Each drawn as typed.
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " A: I do not know.");
  // The typographic apostrophe is drawn as a plain one; the rest keeps the form typed, not the one
  // in the lesson. With no statement the first cue is on row 4, one row higher than after a
  // statement of one line.
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " B: He's gone.");
}

TEST(Dialogue, AWrongReplySoundsTheToneCostsNothingAndResumesAtTheMistake) {
  // Del removes the w under the cursor and "ow" completes the word. This gives the right reply
  // only if the cursor was put on the mistake and the rest of the text was kept.
  ScriptedPlatform p{Script()
                         .Type("I don't knw.")
                         .Key("Enter")
                         .Snap("wrong")
                         .Key("Del")
                         .Type("ow")
                         .Key("Enter")
                         .Type("Yes.")
                         .Key("Enter")};
  const RoutineRun run = RunRoutine(p, kTranslation);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TonesPlayed(p), 1);
  EXPECT_EQ(run.help, 0);
  const Snapshot& wrong = SnapshotOf(p, "wrong");
  EXPECT_EQ(TrimRight(wrong.Row(5)), " Je ne sais pas : I don't knw.");
  EXPECT_EQ(wrong.cursorCol, 19 + 10);  // on the "w" after "kn"
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " Je ne sais pas : I don't know.");
}

TEST(Dialogue, F1ShowsTheReplyAtTheFieldForASecondAndCountsOneHelp) {
  BusyTypingPlatform p{Script().Type("Yes").Key("F1").Wait(2000).Type(", I do.").Key("Enter")};
  const std::vector<std::string> lesson{"x", "*", "&Q", "*", "[B: ]", "Yes, I do.", "*", "*", "&Z"};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 1);
  EXPECT_EQ(TonesPlayed(p), 0);  // the helped answer rings no tone
  ASSERT_FALSE(p.atDelays.empty());
  bool shown = false;
  // The reply is on view for a short time only, so the screens kept in atDelays are searched; the
  // last screen alone could not tell the help from the typed answer.
  for (const Snapshot& s : p.atDelays) shown = shown || TrimRight(s.Row(4)) == " B: Yes, I do.";
  EXPECT_TRUE(shown);
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " B: Yes, I do.");
}

TEST(Dialogue, F2ShowsTheSavedTextUntilAKeyAndTheReplyGoesOnWhereItStood) {
  const Roles roles = RoleAttrs();
  // The text is drawn at 1 ms a letter, a key ending that.
  ScriptedPlatform p{Script()
                         .Wait(500)
                         .Snap("text")
                         .Key("Enter")
                         .Snap("field")
                         .Type("I do")
                         .Key("F2")
                         .Snap("review")
                         .Key("Esc")
                         .Snap("back")
                         .Type("n't know.")
                         .Key("Enter")};
  const RoutineRun run = RunRoutine(p, kReview);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(run.help, 0);  // the review costs nothing
  EXPECT_EQ(TonesPlayed(p), 0);

  // First the text at once, with the [ENTREE] pause.
  const Snapshot& text = SnapshotOf(p, "text");
  EXPECT_EQ(TrimRight(text.Row(3)), " Le texte");
  EXPECT_EQ(TrimRight(text.Row(4)), " Tom : I don't know.");
  EXPECT_TRUE(text.Contains("[ENTREE]"));
  const Snapshot& field = SnapshotOf(p, "field");
  // The message before the first review differs from the one after it, which is checked on the
  // "back" screen below.
  EXPECT_TRUE(field.Contains("[F2] pour consulter à nouveau le texte"));
  EXPECT_EQ(TrimRight(field.Row(3)), " Answer:");
  EXPECT_EQ(TrimRight(field.Row(5)), " Tom:");
  // F2: the text over the exercise, the way back in the message box.
  const Snapshot& review = SnapshotOf(p, "review");
  EXPECT_EQ(TrimRight(review.Row(4)), " Tom : I don't know.");
  EXPECT_TRUE(review.Contains("[ESC] pour revenir à l'exercice"));
  // Back: the exercise as it was, the cursor after "I do".
  const Snapshot& back = SnapshotOf(p, "back");
  EXPECT_EQ(TrimRight(back.Row(5)), " Tom: I do");
  EXPECT_EQ(back.Attr(7, 5), roles.inverse);
  EXPECT_TRUE(back.Contains("[F2] pour revoir le texte"));
  // "Tom: " puts the field at column 7, and the four characters already typed bring the cursor to
  // 11.
  EXPECT_EQ(back.cursorCol, 11);
  EXPECT_EQ(back.cursorRow, 5);
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " Tom: I don't know.");
}

TEST(Dialogue, F2RingsInAPartWithoutTheReviewLine) {
  // This lesson has no "#2" line, so there is no text to go back to. The key must leave the field
  // alone, as the reply is typed in two halves around it.
  ScriptedPlatform p{
      Script().Type("I do").Key("F2").Type("n't know.").Key("Enter").Type("Yes.").Key("Enter")};
  const RoutineRun run = RunRoutine(p, kTranslation);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // The bell is counted apart from the tones that a wrong reply sounds.
  EXPECT_EQ(p.Bells(), 1);
  EXPECT_EQ(TrimRight(p.Current().Row(5)), " Je ne sais pas : I don't know.");
}

TEST(Dialogue, TwoPartsWithTheReviewLineInARowDrawTheTextOnce) {
  std::vector<std::string> lesson{"[Le texte]", "Tom: I don't know.", "*"};
  // Both parts have the same directive without a title, so they belong to one entry of the lesson
  // and share what it has saved.
  for (int part = 0; part < 2; ++part)
    lesson.insert(lesson.end(), {"&X", "#2", "Answer:", "*", "[Tom: ]", "Yes.", "*", "*"});
  lesson.push_back("&Z");
  // There is one wait and one pause for two parts. If the second part drew the text again, the
  // keys after "second" would be taken by its pause. Of the last two Enters, one leaves the review
  // and the other gives the reply.
  ScriptedPlatform p{Script()
                         .Wait(500)
                         .Key("Enter")
                         .Type("Yes.")
                         .Key("Enter")
                         .Snap("second")
                         .Type("Yes.")
                         .Key("F2")
                         .Snap("review")
                         .Key("Enter")
                         .Key("Enter")};
  // Set to 1 at the end of the scene, so it tells that both parts have returned. It would stay 0
  // if the run broke off inside one of them.
  int pauses = 0;
  support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    const char letter = support::PrepareRoutine(ctx, 1);
    ExerciseCounts counts;
    EXPECT_EQ(RunExerciseRoutine(ctx, letter, counts, RunPlace::Student), RoutineResult::Completed);
    std::string buffer;
    // Moves the lesson past the next "&X" line, which the second call needs in order to start at
    // that part's own lines.
    EXPECT_EQ(ReadDirective(ctx, buffer), 'X');  // the second part of the same entry
    EXPECT_EQ(RunExerciseRoutine(ctx, 'X', counts, RunPlace::Student), RoutineResult::Completed);
    // "Yes." counts as two items, the word and the full stop, and the same counts object goes
    // through both parts: 2 + 2.
    EXPECT_EQ(counts.itemCount, 4);
    pauses = 1;
  });
  ASSERT_EQ(pauses, 1) << p.Report();
  // The second part begins with its statement at once; F2 shows the text saved by the first.
  EXPECT_TRUE(SnapshotOf(p, "second").Contains("[F2] pour consulter à nouveau le texte"));
  EXPECT_FALSE(SnapshotOf(p, "second").Contains("[ENTREE]"));
  EXPECT_EQ(TrimRight(SnapshotOf(p, "review").Row(4)), " Tom : I don't know.");
}

TEST(Dialogue, EscapeAbandonsAndLeavesTheCursorAfterTheDialogue) {
  const std::vector<std::string> lesson{"x",     "*",    "&R", "*", "[A: ]", "One.", "*",
                                        "[B: ]", "Two.", "*",  "*", "&A",    "&Z"};
  ScriptedPlatform p{Script().Type("On").Key("Esc")};
  // Starts as the opposite of what is expected, so a scene that breaks off early cannot pass.
  RoutineResult result = RoutineResult::Completed;
  int cursor = 0;
  char next = ' ';
  support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    const char letter = support::PrepareRoutine(ctx, 1);
    ExerciseCounts counts;
    result = RunExerciseRoutine(ctx, letter, counts, RunPlace::Student);
    cursor = ctx.lesson.lineCursor;
    std::string buffer;
    next = ReadDirective(ctx, buffer);
  });
  EXPECT_EQ(result, RoutineResult::Abandoned);
  EXPECT_EQ(cursor, 12);  // after the empty group, on the next directive
  EXPECT_EQ(next, 'A');
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " A: On");
}

TEST(Dialogue, ACueWithoutReplyIsShownOnItsOwnRowAndNeedsNoAnswer) {
  const std::vector<std::string> lesson{
      "x", "*", "&Q", "*", "[Mary comes in.]", "*", "[Tom: ]", "Hello!", "*", "*", "&Z"};
  ScriptedPlatform p{Script().Snap("field").Type("Hello!").Key("Enter")};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  // "Hello!" makes two items, the word and the sign.
  EXPECT_EQ(run.counts.itemCount, 2);
  // Six characters and the fixed ten seconds make 16.
  EXPECT_EQ(run.counts.timeAllowance, 16);  // nothing for the cue alone
  const Snapshot& field = SnapshotOf(p, "field");
  EXPECT_EQ(TrimRight(field.Row(4)), " Mary comes in.");
  EXPECT_EQ(TrimRight(field.Row(5)), " Tom:");
  EXPECT_EQ(field.cursorRow, 5);
}

TEST(Dialogue, ACueBelowRowSeventeenScrollsTheAreaFirst) {
  // A statement of 16 or 17 rows puts the first cue on row 18 or 19.
  for (const int rows : {16, 17}) {
    // With 16 rows the empty row is 17 and the cue would fall on 18, so the area moves up by one;
    // with 17 rows it moves up by two. Both end with the same layout.
    SCOPED_TRACE(rows);
    std::vector<std::string> lesson{"x", "*", "&R"};
    for (int i = 1; i <= rows; ++i) lesson.push_back("Ligne " + std::to_string(i));
    lesson.insert(lesson.end(), {"*", "[Cue: ]", "Yes.", "*", "*", "&Z"});
    ScriptedPlatform p{Script().Snap("field").Type("Yes.").Key("Enter")};
    const RoutineRun run = RunRoutine(p, lesson);
    ASSERT_TRUE(run.returned) << p.Report();
    const Snapshot& field = SnapshotOf(p, "field");
    // The cue on work row 17 (screen row 19), the rows above moved up.
    EXPECT_EQ(TrimRight(field.Row(19)), " Cue:");
    EXPECT_EQ(field.cursorRow, 19);
    EXPECT_EQ(TrimRight(field.Row(18)), "");
    // Work row 15: the last line of the statement stays two rows above the cue, with the empty row
    // between them, so the move keeps the spacing.
    EXPECT_EQ(TrimRight(field.Row(17)), " Ligne " + std::to_string(rows));
    EXPECT_EQ(TrimRight(field.Row(20)), "");
  }
}

TEST(Dialogue, AReplyLongerThanTwoRowsGetsAFieldThatHoldsIt) {
  std::string reply;
  for (int i = 0; i < 20; ++i) reply += "word" + std::to_string(i) + " ";
  reply += "and more words to end this rather long reply.";  // 183 characters
  // The first space from position 70 on is at 73, after word11. The lesson gives the reply on two
  // lines cut there, without that space, while the script types it whole; the lines must therefore
  // be joined again with one space.
  const size_t cut = reply.find(' ', 70);
  const std::vector<std::string> lesson{"x",
                                        "*",
                                        "&R",
                                        "*",
                                        "[A long cue for a long reply: ]",
                                        reply.substr(0, cut),
                                        reply.substr(cut + 1),
                                        "*",
                                        "*",
                                        "&Z"};
  // The cue takes 29 of the 78 cells in its row, which leaves 49 there and 78 on the next row.
  // Those 127 cells are fewer than the reply has, so a field of two rows could not take it.
  Script s;
  s.Type(reply).Key("Enter");
  ScriptedPlatform p{s};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TonesPlayed(p), 0);
  EXPECT_EQ(p.Bells(), 0);  // every character went in
  // Drawn on three rows after the cue.
  EXPECT_EQ(TrimRight(p.Current().Row(4)),
            " A long cue for a long reply: word0 word1 word2 word3 word4 word5 word6 word7");
  // Lines break between words: word8 would pass the end of the first row and word19 that of the
  // second, so the third row starts with word19.
  EXPECT_EQ(TrimRight(p.Current().Row(6)), " word19 and more words to end this rather long reply.");
}

TEST(Dialogue, APartWithoutItsEmptyGroupStopsAtTheNextDirective) {
  // No "*" line closes the dialogue: the next directive is not read as replies.
  const std::vector<std::string> lesson{"x", "*", "&R", "*", "[A: ]", "One.", "*", "&A", "&Z"};
  ScriptedPlatform p{Script().Type("One.").Key("Enter")};
  // The test expects Completed, so it starts from the other value.
  RoutineResult result = RoutineResult::Abandoned;
  char next = ' ';
  int items = 0;
  support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    const char letter = support::PrepareRoutine(ctx, 1);
    ExerciseCounts counts;
    result = RunExerciseRoutine(ctx, letter, counts, RunPlace::Student);
    items = counts.itemCount;
    std::string buffer;
    next = ReadDirective(ctx, buffer);
  });
  EXPECT_EQ(result, RoutineResult::Completed);
  // One reply, "One.", gives a word and a full stop. Had "&A" been read as a cue or a reply, the
  // count or the directive read next would differ.
  EXPECT_EQ(items, 2);
  EXPECT_EQ(next, 'A');
}

TEST(Dialogue, AStatementRunsUpToTheNextDirective) {
  // A part with no reply at all: every statement line is written.
  const std::vector<std::string> lesson{"x", "*", "&R", "Un.", "Deux.", "&A", "&Z"};
  // No key is queued: with no cue in the part, the run has to end without asking for anything.
  ScriptedPlatform p{Script()};
  const RoutineRun run = RunRoutine(p, lesson);
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.result, RoutineResult::Completed);
  EXPECT_EQ(TrimRight(p.Current().Row(3)), " Un.");
  EXPECT_EQ(TrimRight(p.Current().Row(4)), " Deux.");
}

TEST(Sketch, TheTextIsShownSlowlyInTheRunnerAndAtOnceInTheEditor) {
  const std::vector<std::string> lesson{
      "[Le texte]", "Tom: Hello, Ann!", "*", "&P", "Reply:", "*", "[Ann: ]", "Hi!", "*", "*", "&Z"};
  for (const RunPlace place : {RunPlace::Student, RunPlace::Editor}) {
    SCOPED_TRACE(place == RunPlace::Student ? "student" : "editor");
    // The same script serves both places. Three more seconds are enough for the slow writing to
    // end, so the "field" screens must be equal even though the "early" ones are not.
    ScriptedPlatform p{
        Script().Wait(300).Snap("early").Wait(3000).Snap("field").Type("Hi!").Key("Enter")};
    const RoutineRun run = RunRoutine(p, lesson, 1, place);
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.result, RoutineResult::Completed);
    const Snapshot& field = SnapshotOf(p, "field");
    // The text, an empty row, the statement, an empty row, the cue.
    EXPECT_EQ(TrimRight(field.Row(3)), " Le texte");
    EXPECT_EQ(TrimRight(field.Row(4)), " Tom : Hello, Ann !");
    EXPECT_EQ(TrimRight(field.Row(5)), "");
    EXPECT_EQ(TrimRight(field.Row(6)), " Reply:");
    EXPECT_EQ(TrimRight(field.Row(8)), " Ann:");
    // At 50 ms a letter the text is not written yet after 300 ms; at 1 ms it is.
    const std::string early = TrimRight(SnapshotOf(p, "early").Row(4));
    // In 300 ms at 50 ms a letter only about six characters can be written, fewer than the limit
    // of ten. At 1 ms the 18 characters are long finished.
    if (place == RunPlace::Student)
      EXPECT_LT(early.size(), 10u) << early;
    else
      EXPECT_EQ(early, " Tom : Hello, Ann !");
  }
}

using DialogueInOmbi = support::KindRun;

// A single reply of four items and 21 seconds, so that one help weighs exactly a quarter.
const std::vector<std::string> kOmbiTranslation = {
    "Il pleut.",     "*", "&R", "Traduire :", "*",  "[Je ne sais pas : ]",
    "I don't know.", "*", "*",  "&Z",         "fin"};

TEST_F(DialogueInOmbi, ATranslationIsScoredFromItsHelpAndTime) {
  Script s = Commencer();
  // A wrong reply costs nothing; the help costs one of four items.
  s.Wait(1000).Snap("status").Type("I dont know.").Key("Enter").Key("F1").Wait(2000);
  s.Key("End").Key("Backspace").Key("Backspace").Key("Backspace").Key("Backspace").Key("Backspace");
  s.Key("Backspace").Key("Backspace").Type("'t know.").Key("Enter");
  auto p = PlayLesson(kOmbiTranslation, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& status = SnapshotOf(*p, "status");
  EXPECT_TRUE(status.Contains("TRADUCTION"));
  EXPECT_TRUE(status.Contains("F1-Aide"));
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "R");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 25);
  // The two waits alone take three seconds; the upper limit leaves room for the steps around them.
  EXPECT_GE(slot.time, 3);
  EXPECT_LE(slot.time, 5);
  // Within the 21 seconds allowed: 1000 - 1000 div 4 - time div 5.
  EXPECT_EQ(slot.score, 1000 - 250 - slot.time / 5);
}

TEST_F(DialogueInOmbi, EscapeEndsTheRunWithoutAPauseAndScoresNothing) {
  Script s = Commencer();
  s.Wait(1000).Type("I do").Key("Esc");
  // These keys act on the menu, so the snapshot also proves that Esc led straight there: a pause
  // would have shown its [ENTREE] and taken a key.
  s.Snap("menu").Type("f").Type("CM1").Key("Enter").Key("Enter");
  auto p = PlayLesson(kOmbiTranslation, s);
  ASSERT_TRUE(p->Exited()) << p->Report();
  EXPECT_FALSE(SnapshotOf(*p, "menu").Contains("[ENTREE]"));
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "R");
  // An abandoned run still counts as a passage, but its score is 0.
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.score, 0);
}

TEST_F(DialogueInOmbi, TheDirectivesOfAFreeExerciseArePlayedAsOneRunAndScoredOnce) {
  // Only the second "&X" has the "#2" line. As neither has a title, both belong to one exercise,
  // which ends with a single result.
  const std::vector<std::string> lesson = {"[Le texte]", "Tom: I don't know.",
                                           "*",          "&X",
                                           "Part one:",  "*",
                                           "[A: ]",      "Yes.",
                                           "*",          "*",
                                           "&X",         "#2",
                                           "Part two:",  "*",
                                           "[B: ]",      "No.",
                                           "*",          "*",
                                           "&Z",         "fin"};
  Script s = Commencer();
  s.Wait(1000).Type("Yes.").Key("Enter");
  // The pause between the parts, then the second part's text to review.
  s.Snap("between").Key("Enter").Wait(500).Snap("text").Key("Enter");
  s.Wait(1000).Snap("second").Key("F1").Wait(2000).Type("No.").Key("Enter");
  auto p = PlayLesson(lesson, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& between = SnapshotOf(*p, "between");
  EXPECT_TRUE(between.Contains("[ENTREE]"));
  // The statement is on row 3 and an empty row follows, so the answered cue is on row 5 and still
  // there during the pause.
  EXPECT_EQ(between.Text(2, 5, 7), "A: Yes.");
  // The lesson's text, not the last reply of the first part.
  EXPECT_EQ(SnapshotOf(*p, "text").Text(2, 4, 20), "Tom : I don't know. ");
  const Snapshot& second = SnapshotOf(*p, "second");
  EXPECT_EQ(second.Text(2, 3, 10), "Part two: ");
  EXPECT_TRUE(second.Contains(" 1 \xC2\xB7 DIVERS"));  // still exercise 1
  const ResultSlot slot = FirstSlot();
  // The result takes the code with the review, X2, although the first part has no "#2" line.
  EXPECT_EQ(slot.code, "X2");
  EXPECT_EQ(slot.passages, 1);
  // One help over the two parts' four items.
  EXPECT_EQ(slot.help, 25);
  EXPECT_GE(slot.time, 5);
  EXPECT_LE(slot.time, 7);
  // "Yes." and "No." give two items each, so one help costs 250. Between 5 and 7 seconds the time
  // costs one point, which leaves 749.
  EXPECT_EQ(slot.score, 1000 - 250 - slot.time / 5);
}

TEST_F(DialogueInOmbi, ASketchWithTextShowsTheTextBeforeTheDialogue) {
  const std::vector<std::string> lesson = {
      "[Le texte]", "Tom: Hello, Ann!", "*", "&P", "Reply:", "*", "[Ann: ]", "Hi!", "*", "*", "&Z",
      "fin"};
  Script s = Commencer();
  // In the student's runner the text is written at 50 ms a letter. The wait lets it end before
  // typing starts, so no key falls into the writing.
  s.Wait(5000).Snap("field").Type("Hi!").Key("Enter");
  auto p = PlayLesson(lesson, Leave(s));
  ASSERT_TRUE(p->Exited()) << p->Report();
  const Snapshot& field = SnapshotOf(*p, "field");
  EXPECT_TRUE(field.Contains("SKETCH 1 AVEC TEXTE"));
  EXPECT_EQ(field.Text(2, 4, 19), "Tom : Hello, Ann ! ");
  // Row 3 has the title, 4 the text, 6 the statement, with an empty row after each of the last
  // two; the cue comes on row 8.
  EXPECT_EQ(field.Text(2, 8, 5), "Ann: ");
  const ResultSlot slot = FirstSlot();
  EXPECT_EQ(slot.code, "P");
  EXPECT_EQ(slot.passages, 1);
  EXPECT_EQ(slot.help, 0);
}

TEST(DialogueRuns, EachExerciseWithReviewShowsTheTextAgain) {
  // Two titled free exercises, so two entries; the second is not helped by
  // what the first saved.
  const std::vector<std::string> lesson{"Le chat.", "*",   "&X Un", "#2",      "*",  "[A: ]",
                                        "Yes.",     "*",   "*",     "&X Deux", "#2", "*",
                                        "[B: ]",    "No.", "*",     "*",       "&Z"};
  Script s;
  // After "Yes." the next Enter gives the reply and the one after it ends the pause of the
  // exercise. The second line repeats this, as the second entry has to show its text and wait
  // again.
  s.Wait(500).Snap("text 1").Key("Enter").Type("Yes.").Key("Enter").Key("Enter");
  s.Wait(500).Snap("text 2").Key("Enter").Type("No.").Key("Enter").Key("Enter");
  ScriptedPlatform p{s};
  support::RunScene<StudentContext>(p, lesson, [&](StudentContext& ctx) {
    ASSERT_EQ(ctx.lesson.exercises.count, 2);
    // The scene starts outside the program's menus, so the student record and the exercise must be
    // chosen by hand before the first run.
    ctx.student.currentRecord = 1;
    ctx.engine.currentExercise = 1;
    RunExercises(ctx, false);
    // The first run moves on to exercise 2 by itself, so the second call needs no setting.
    EXPECT_EQ(ctx.engine.currentExercise, 2);
    RunExercises(ctx, false);
    EXPECT_EQ(ctx.lesson.exercises.Entry(2).passages, 1);
  });
  EXPECT_EQ(p.ExitCode(), 0) << p.Report();
  for (const char* n : {"text 1", "text 2"}) {
    const Snapshot& text = SnapshotOf(p, n);
    EXPECT_EQ(TrimRight(text.Text(2, 3, 20)), "Le chat.") << n;
    EXPECT_TRUE(text.Contains("[ENTREE]")) << n;
  }
}

// The demo's English dialogue: its sketch and its translation played through.
class DemoDialogues : public support::TempDirTest {};

TEST_F(DemoDialogues, TheStationsSketchAndTranslationCanBeAnswered) {
  namespace fs = std::filesystem;
  // The target has no directory, so the copy lands in the current one, where LoadLesson then finds
  // the lesson by its bare name.
  fs::copy_file(fs::path(OMBI_SOURCE_DIR) / "demo" / "STATION.OMD", "STATION.OMD");
  struct Play {
    std::string code;
    std::vector<std::string> replies;
  };
  const std::vector<Play> plays = {
      {"P", {"Yes, it is. Please sit down.", "I will not. Thank you for the advice!"}},
      {"R", {"I do not know London very well.", "It's a slow train."}}};
  for (const Play& play : plays) {
    SCOPED_TRACE(play.code);
    Script s;
    // Gives the sketch time to write its text before the replies are typed. The editor's speed,
    // used below, makes three seconds enough.
    s.Wait(3000);
    for (const std::string& r : play.replies) s.Type(r).Key("Enter");
    ScriptedPlatform p{s};
    RoutineResult result = RoutineResult::Abandoned;
    support::RunScene<StudentContext>(p, {}, [&](StudentContext& ctx) {
      // A failed check here leaves only the scene, not the test. The result then keeps its first
      // value, Abandoned, and the check after the scene fails too.
      ASSERT_EQ(LoadLesson(ctx, "STATION"), FileOutcome::Read);
      // The exercise is looked up by its code, so the demo may change the order of its exercises.
      // n stays 0 when no entry has the code, and the check below stops the scene before 0 is used
      // as a number.
      int n = 0;
      for (int i = 1; i <= ctx.lesson.exercises.count; ++i)
        if (ctx.lesson.exercises.Entry(i).code == play.code) n = i;
      ASSERT_NE(n, 0);
      const char letter = support::PrepareRoutine(ctx, n);
      ExerciseCounts counts;
      result = RunExerciseRoutine(ctx, letter, counts, RunPlace::Editor);
    });
    EXPECT_EQ(result, RoutineResult::Completed) << p.Report();
    // Completed alone would also allow a wrong try before the right one. No tone means that each
    // reply was accepted the first time.
    EXPECT_EQ(TonesPlayed(p), 0);
  }
}

}  // namespace
}  // namespace ombi
