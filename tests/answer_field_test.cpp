/*
 * Drives TakeAnswer with scripted keys and clicks and checks what one answer field gives back.
 * Field runs a scene through RunAnswer: the starting answer is copied into an Outcome, TakeAnswer
 * edits it in place, and the flags and help counter land beside it. The platform that comes back
 * holds the rest of the evidence: bells, snapshots taken where the script asks, the screen at
 * timed pauses, and whether the script ran out. FieldArgs starts its field at column 10, so a
 * cursor column less 10 is a position in the answer. Tests that need other text on the screen, or
 * the work area, call RunAnswer themselves.
 */
#include <gtest/gtest.h>

#include "shared/answer/TakeAnswer.h"
#include "shared/platform/Cp850.h"
#include "tests/support/AnswerField.h"

namespace ombi {
namespace {

// The outcome of one field.
struct Outcome {
  std::string answer;
  AnswerResult flags;
  // Passed to TakeAnswer by reference, so help presses add to whatever value the test left here.
  uint16_t counter = 0;
  // Looked up inside the scene, where a Context exists, so that tests compare against the
  // session's own attributes and not fixed numbers.
  uint8_t exitAttr = 0, fieldAttr = 0;
};

// A field of ten at (10, 5) and the answer passed in.
struct FieldArgs : FieldSpec {
  // The base is a FieldSpec, so the whole object can be handed to TakeAnswer as its spec; the
  // answer travels separately because it is edited in place.
  FieldArgs()
      : FieldSpec{.col = 10,
                  .row = 5,
                  .maxLength = 10,
                  .fieldRole = kRoleInverse,
                  .exitRole = kRoleHighlight} {}
  std::string answer;
};

// The scene writes to out by reference, so out must outlive the call, and its values are ready
// once the platform is returned. The args go to the program as its command line.
std::unique_ptr<BusyTypingPlatform> Field(Script script, const FieldArgs& f, Outcome& out,
                                          std::vector<std::string> args = {}) {
  return RunAnswer(
      std::move(script),
      [&](Context& ctx) {
        // Must come before TakeAnswer, which reads its starting text from the same string that it
        // edits.
        out.answer = f.answer;
        out.exitAttr = RoleAttr(ctx, f.exitRole);
        out.fieldAttr = RoleAttr(ctx, f.fieldRole);
        out.flags = TakeAnswer(ctx, f, out.answer, out.counter);
      },
      std::move(args));
}

FieldArgs FixedField(std::string answer, char fill = '_') {
  FieldArgs f;
  f.fill = fill;
  // The length is taken before the answer is moved from on the next line; swapped, the size would
  // be read from a moved-from string.
  f.maxLength = static_cast<int>(answer.size());
  f.answer = std::move(answer);
  f.fixed = true;
  return f;
}

// Three letters fill the three cells and the script holds no Enter. ScriptUsedUp staying false
// shows that the field returned on the third letter without waiting for another key.
TEST(AnswerField, FixedFieldEndsItselfWithoutConfirming) {
  Outcome out;
  auto p = Field(Script().Type("abc"), FixedField("___"), out);
  EXPECT_FALSE(p->ScriptUsedUp()) << p->Report();
  EXPECT_EQ(out.answer, "abc");
  EXPECT_FALSE(out.flags.confirmed);
  EXPECT_FALSE(out.flags.escaped);
  // The final answer is redrawn in the exit role, the cursor hidden.
  const Snapshot s = p->Current();
  EXPECT_EQ(s.Text(10, 5, 3), "abc");
  EXPECT_EQ(s.Attr(10, 5), out.exitAttr);
  EXPECT_TRUE(s.shape.Hidden());
}

// A fixed field has a constant length, so Backspace puts the fill character back in the cell and
// does not close up the text. The cursor goes from 10 + 2 = 12 to 11.
TEST(AnswerField, BackspaceInFixedFieldKeepsTheLength) {
  Outcome out;
  auto p = Field(Script().Type("ab").Snap("typed").Key("Backspace").Snap("back").Key("Enter"),
                 FixedField("___"), out);
  EXPECT_EQ(out.answer, "a__");
  EXPECT_TRUE(out.flags.confirmed);
  ASSERT_EQ(p->Snapshots().size(), 2u);
  const Snapshot& typed = p->Snapshots()[0];
  EXPECT_EQ(typed.Text(10, 5, 3), "ab_");
  EXPECT_EQ(typed.cursorCol, 12);
  EXPECT_EQ(typed.Attr(10, 5), out.fieldAttr);
  const Snapshot& back = p->Snapshots()[1];
  EXPECT_EQ(back.Text(10, 5, 3), "a__");
  EXPECT_EQ(back.cursorCol, 11);
  // Overwrite mode shows the block cursor.
  EXPECT_EQ(back.shape.start, 1);
}

// With the blank allowed, "ab cd" fills all five cells and the field ends itself. Refused, it
// rings once and c and d move up one cell, which leaves "abcd*" one letter short.
TEST(AnswerField, AFixedFieldTakesABlankOnlyWhenAllowed) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    FieldArgs f = FixedField("*****", '*');
    f.blankInFixed = allowed;
    Outcome out;
    auto p = Field(Script().Type("ab cd"), f, out);
    // Refused, the blank leaves the field waiting for its last letter.
    EXPECT_EQ(p->ScriptUsedUp(), !allowed) << p->Report();
    EXPECT_EQ(out.answer, allowed ? "ab cd" : "abcd*");
    EXPECT_EQ(p->Bells(), allowed ? 0 : 1);
  }
}

// The accented letter is typed as its two UTF-8 bytes and expected as a single CP850 character, so
// it takes one cell. Each refused key rings once and leaves the answer as it was.
TEST(AnswerField, VowelModeFilters) {
  struct Case {
    bool fixed;
    std::string typed, answer;
    int bells;
  };
  const Case cases[] = {
      {false, "b\xC3\xA9y a", Cp("éy a"), 1},  // b refused; é, y, blank, a taken
      {true, "b\xC3\xA9 y", Cp("éy_"), 2},     // a fixed field refuses the blank too
      {false, "1?", "", 2},
  };
  for (const Case& c : cases) {
    Outcome out;
    FieldArgs f = c.fixed ? FixedField("___") : FieldArgs{};
    f.mode = FieldMode::kVowels;
    auto p = Field(Script().Type(c.typed).Key("Enter"), f, out);
    EXPECT_EQ(out.answer, c.answer) << c.typed;
    EXPECT_EQ(p->Bells(), c.bells) << c.typed;
  }
}

// The y passes both here under 'N' and in the vowel mode above, so the two filters overlap. Under
// 'Z' only the blank of "ab c" gets through, and the blank mode takes everything typed.
TEST(AnswerField, ModeFiltersByClass) {
  struct Case {
    char mode;
    std::string typed, answer;
  };
  const Case cases[] = {
      {'A', "a1b-Y", "abY"}, {'N', "abyc", "byc"}, {'Z', "ab c", " "},
      {'X', "ab", ""},       {' ', "a1-", "a1-"},
  };  // X: a mode character of no known filter
  for (const Case& c : cases) {
    Outcome out;
    FieldArgs f;
    // The cast lets a character with no filter of its own reach the field; under 'X' both letters
    // are refused.
    f.mode = static_cast<FieldMode>(c.mode);
    Field(Script().Type(c.typed).Key("Enter"), f, out);
    EXPECT_EQ(out.answer, c.answer) << c.mode;
  }
}

// The mark stands after five characters, so the cursor starts at column 10 + 5 = 15. It is taken
// out before drawing and takes no cell, hence the blank after "le chat" in the eight cells read.
TEST(AnswerField, StartMarkPlacesTheCursorAndIsRemoved) {
  Outcome out;
  FieldArgs f;
  f.answer = Cp("le ch█at");
  f.maxLength = 20;
  auto p = Field(Script().Snap("start").Type("X").Key("Enter"), f, out);
  EXPECT_EQ(out.answer, "le chXat");
  ASSERT_EQ(p->Snapshots().size(), 1u);
  const Snapshot& start = p->Snapshots()[0];
  EXPECT_EQ(start.Text(10, 5, 8), "le chat ");
  EXPECT_EQ(start.cursorCol, 15);
  EXPECT_EQ(start.cursorRow, 5);
  EXPECT_FALSE(start.shape.Hidden());
  EXPECT_NE(start.shape.start, 1);  // insert mode: the normal cursor
}

// Escape does not restore the starting answer: what was typed up to then stays in it, and the
// flags alone tell the caller how the field ended.
TEST(AnswerField, EscapeEndsWithoutConfirming) {
  Outcome out;
  FieldArgs f;
  Field(Script().Type("ab").Key("Esc"), f, out);
  EXPECT_EQ(out.answer, "ab");
  EXPECT_TRUE(out.flags.escaped);
  EXPECT_FALSE(out.flags.confirmed);
}

// Follows the text through insert and overwrite mode; the notes beside the keys give the answer
// after each step. In a field that is not fixed, Backspace closes up the text even in overwrite
// mode, so "Zaby" becomes "Zby".
TEST(AnswerField, EditingKeys) {
  Outcome out;
  FieldArgs f;
  f.answer = "abc";
  auto p = Field(Script()
                     .Key("Home")
                     .Type("x")  // xabc
                     .Key("End")
                     .Type("y")  // xabcy
                     .Key("Left")
                     .Key("Left")
                     .Key("Del")  // xaby
                     .Key("Ins")
                     .Snap("overwrite")
                     .Key("Home")
                     .Type("Z")  // Zaby
                     .Key("Right")
                     .Key("Backspace")  // Zby
                     .Key("F5")         // an unassigned key rings
                     .Key("Enter"),
                 f, out);
  EXPECT_EQ(out.answer, "Zby");
  EXPECT_EQ(p->Bells(), 1);
  EXPECT_FALSE(out.flags.leftField);  // cleared by the events after it
  ASSERT_EQ(p->Snapshots().size(), 1u);
  EXPECT_EQ(p->Snapshots()[0].shape.start, 1);
  // After Del the cursor stands before the y of "xaby", at position 3, and Ins does not move it:
  // 10 + 3 = 13.
  EXPECT_EQ(p->Snapshots()[0].cursorCol, 13);
}

// The first Left goes back from the second cell to the first, the second one has nowhere to go and
// ends the field. What was typed is kept.
TEST(AnswerField, LeftAtTheStartOfAFixedFieldLeavesIt) {
  Outcome out;
  auto p = Field(Script().Type("a").Key("Left").Key("Left"), FixedField("___"), out);
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_EQ(out.answer, "a__");
  EXPECT_TRUE(out.flags.leftField);
  EXPECT_FALSE(out.flags.confirmed);
}

// With no help to show, F1 still ends the field and sets both helpUsed and confirmed, so a caller
// that must tell it from Enter has to look at helpUsed. Nothing is added to the counter.
TEST(AnswerField, HelpKindNoneEndsAsConfirmed) {
  Outcome out;
  FieldArgs f;
  f.answer = "ab";
  out.counter = 0;
  auto p = Field(Script().Key("F1"), f, out);
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_EQ(out.answer, "ab");
  EXPECT_TRUE(out.flags.helpUsed);
  EXPECT_TRUE(out.flags.confirmed);
  EXPECT_EQ(out.counter, 0);
}

TEST(AnswerField, AltKeysTypeLetters) {
  Outcome out;
  FieldArgs f;
  Field(
      Script()
          .Key("Alt-E")
          .Key("Alt-U")
          .Key("Alt-I")
          .Key("Alt-O")
          .Key("Alt-A")
          .Key("Alt-S")
          .Key("Alt-J")
          .Key("Alt-N")
          .Key("Alt-M")
          .Key("Alt-5")
          .Key("Alt-Minus")
          .Key("Enter"),
      [] {
        FieldArgs a;
        // Eleven letters are typed, one more than the ten that FieldArgs allows.
        a.maxLength = 20;
        return a;
      }(),
      out);
  EXPECT_EQ(out.answer, Cp("éúíóáß¿ñ¡«»"));
}

TEST(AnswerField, LongWordOnALaterLineIsCutAtColumn78) {
  // A three-line field in the work area: "abc " fills line 0, the word of
  // 150 letters runs over lines 1 and 2.
  Outcome out;
  // 150 letters cannot fit a line of 78 cells, so the word is cut after 78 and the other 72 go to
  // the next line.
  const std::string word(150, 'x');
  auto p = RunAnswer(
      Script().Snap("start").Key("End").Type("y").Snap("end").Key("Enter"), [&](Context& ctx) {
        EnterWorkArea(ctx);
        out.answer = "abc " + word;
        TakeAnswer(ctx,
                   {.col = 1, .row = 5, .maxLength = 200, .fill = '.', .fieldRole = kRoleInverse},
                   out.answer);
      });
  EXPECT_EQ(out.answer, "abc " + word + "y");
  ASSERT_EQ(p->Snapshots().size(), 2u);
  const Snapshot& s = p->Snapshots()[0];
  // Work-area row 5 is screen row 7, its column 1 screen column 2.
  EXPECT_EQ(s.Text(2, 7, 78), "abc" + std::string(75, ' '));
  EXPECT_EQ(s.Text(2, 8, 78), std::string(78, 'x'));
  // 72 letters and 5 fill characters make 77 cells; the last cell of the line stays blank.
  EXPECT_EQ(s.Text(2, 9, 78), std::string(72, 'x') + "..... ");
  EXPECT_EQ(s.cursorCol, 2);
  EXPECT_EQ(s.cursorRow, 7);
  const Snapshot& e = p->Snapshots()[1];
  EXPECT_EQ(e.Text(2, 9, 78), std::string(72, 'x') + "y.... ");
  // End puts the cursor after the 72 letters, at column 2 + 72 = 74, and the y moves it on by one.
  EXPECT_EQ(e.cursorCol, 75);
  EXPECT_EQ(e.cursorRow, 9);
  // The redraw on leaving the field must break the lines at the same places as while editing.
  EXPECT_EQ(p->Current().Text(2, 8, 78), std::string(78, 'x'));
}

TEST(AnswerField, LinesBreakAtBlanksAndPunctuation) {
  // In a two-line field the word that does not fit goes to the next line.
  Outcome out;
  // 70 letters, a blank and the 13 characters of "bbbbbbbbbb,cc" make 84, more than the 78 of a
  // line. The break falls at the blank, and the part after it moves down whole.
  const std::string first = std::string(70, 'a') + " bbbbbbbbbb,cc";
  auto p = RunAnswer(Script().Snap("start").Key("Enter"), [&](Context& ctx) {
    EnterWorkArea(ctx);
    out.answer = first;
    TakeAnswer(ctx, {.col = 1, .row = 5, .maxLength = 155, .fieldRole = kRoleInverse}, out.answer);
  });
  const Snapshot& s = p->Snapshots()[0];
  EXPECT_EQ(s.Text(2, 7, 78), std::string(70, 'a') + std::string(8, ' '));
  EXPECT_EQ(s.Text(2, 8, 14), "bbbbbbbbbb,cc ");
}

TEST(AnswerField, UpAndDownMoveByScreenLines) {
  Outcome out;
  // The mark puts the cursor after the fourth a. Without it the text is 70 letters, a blank, then
  // 20 letters that start the second line at position 71.
  const std::string start =
      std::string(4, 'a') + Cp("█") + std::string(66, 'a') + " " + std::string(20, 'b');
  RunAnswer(
      Script().Key("Down").Type("X").Key("Up").Type("Y").Key("Down").Key("Down").Type("Z").Key(
          "Enter"),
      [&](Context& ctx) {
        EnterWorkArea(ctx);
        out.answer = start;
        TakeAnswer(ctx, {.col = 1, .row = 5, .maxLength = 155, .fieldRole = kRoleInverse},
                   out.answer);
      });
  // Down from column 5 lands before the fifth b, Up from column 6 before the
  // sixth a, and Down below the last line at the end.
  std::string expected = std::string(70, 'a') + " " + std::string(20, 'b');
  // The order matters: X goes in first, at a position counted without the Y. Inserting the Y at 5
  // beforehand would shift the second line by one.
  expected.insert(71 + 4, "X");
  expected.insert(5, "Y");
  expected += "Z";
  EXPECT_EQ(out.answer, expected);
}

// A click on a letter puts a blank before it and a click on a blank removes it, so the same cell
// toggles the split. A blank before the first letter would part no words, so that click changes
// nothing. The one bell is for the x: Ins is ignored without a sound.
TEST(AnswerField, ModeZClicksSplitAndJoinWords) {
  Outcome out;
  FieldArgs f;
  f.mode = FieldMode::kBlanks;
  f.answer = "lechat";
  f.maxLength = 20;
  // The field starts at column 10: "c" is at column 12.
  auto p = Field(Script()
                     .Click(12, 5)  // le chat
                     .Snap("split")
                     .Click(12, 5)  // the blank: lechat
                     .Click(12, 5)  // le chat
                     .Click(10, 5)  // at the first letter: nothing
                     .Type("x")     // refused
                     .Key("Ins")    // no overwrite in this mode
                     .Key("Enter"),
                 f, out);
  EXPECT_EQ(out.answer, "le chat");
  EXPECT_EQ(p->Bells(), 1);
  EXPECT_EQ(p->Snapshots()[0].Text(10, 5, 7), "le chat");
  EXPECT_EQ(out.flags.clickButtons, 0);  // ended by a key
  // The place of the last click is kept after the key that ends the field, while clickButtons goes
  // back to 0. A caller must therefore test the buttons before it takes the position as the reason
  // for leaving.
  EXPECT_EQ(out.flags.lastClickCol, 10);
  EXPECT_EQ(out.flags.lastClickRow, 5);
  EXPECT_TRUE(out.flags.confirmed);
}

// Backspace looks at the character before the cursor and Del at the one under it. Each pair of
// cases puts the blank on one side of the cursor, so one key joins the words and the other meets a
// letter and does nothing.
TEST(AnswerField, ModeZDeletesOnlyBlanks) {
  struct Case {
    const char *start, *key, *answer;
  };
  const Case cases[] = {
      {"le █chat", "Backspace", "lechat"},  // the blank before the cursor goes
      {"le █chat", "Del", "le chat"},       // a letter stays
      {"le█ chat", "Del", "lechat"},
      {"le█ chat", "Backspace", "le chat"},
  };
  for (const Case& c : cases) {
    Outcome out;
    FieldArgs f;
    f.mode = FieldMode::kBlanks;
    f.answer = Cp(c.start);
    Field(Script().Key(c.key).Key("Enter"), f, out);
    EXPECT_EQ(out.answer, c.answer) << c.start << " " << c.key;
  }
}

// The field covers columns 10 to 13. A click at 12 moves to the third cell, where the a is typed;
// a click at 30 is outside and ends the field unconfirmed, with the button and place left in the
// flags for the caller.
TEST(AnswerField, ClicksMoveTheCursorAndLeaveAFixedField) {
  Outcome out;
  FieldArgs f = FixedField("____");
  auto p = Field(Script().Click(12, 5).Type("a").Snap("moved").Click(30, 5), f, out);
  EXPECT_FALSE(p->ScriptUsedUp());
  EXPECT_EQ(out.answer, "__a_");
  EXPECT_EQ(out.flags.clickButtons, 1);
  EXPECT_EQ(out.flags.lastClickCol, 30);
  EXPECT_FALSE(out.flags.confirmed);
  EXPECT_EQ(p->Snapshots()[0].cursorCol, 13);
  // Without the mouse nothing is read of it.
  Outcome keys;
  // The program argument C turns the mouse off; the count covers all mouse calls, so even asking
  // for its state would fail the test.
  auto q = Field(Script().Type("ab").Key("Enter"), FixedField("____"), keys, {"C"});
  EXPECT_EQ(q->MouseCalls().Total(), 0);
  EXPECT_EQ(keys.answer, "ab__");
}

// The request travels inside the answer itself: a leading \x02 character, then the text with the
// start mark where the cursor was. End and Left put it before the c.
TEST(AnswerField, F2GivesTheAnswerBackForAReview) {
  Outcome out;
  FieldArgs f;
  f.helpKind = HelpKind::kPartReview;
  f.answer = "abc";
  f.maxLength = 20;
  Field(Script().Key("End").Key("Left").Key("F2"), f, out);
  EXPECT_EQ(out.answer, std::string("\x02") + Cp("ab█c"));
  Outcome other;
  FieldArgs g;
  auto p = Field(Script().Key("F2").Key("Enter"), g, other);
  EXPECT_EQ(p->Bells(), 1);  // F2 means nothing in other fields
}

// ReviewAsked strips the leading \x02 and leaves the start mark in place, which is what lets the
// next TakeAnswer resume at the same position. A plain answer comes back unchanged.
TEST(AnswerField, AReviewedAnswerTakesUpWhereItWasLeft) {
  std::string answer = std::string("\x02") + Cp("ab█c");
  ASSERT_TRUE(ReviewAsked(answer));
  EXPECT_EQ(answer, Cp("ab█c"));
  std::string plain = "abc";
  EXPECT_FALSE(ReviewAsked(plain));
  EXPECT_EQ(plain, "abc");
  // Passed again as it stands, the cursor is back before the c.
  Outcome out;
  FieldArgs f;
  f.helpKind = HelpKind::kPartReview;
  f.answer = answer;
  f.maxLength = 20;
  Field(Script().Type("X").Key("Enter"), f, out);
  EXPECT_EQ(out.answer, "abXc");
  EXPECT_TRUE(out.flags.confirmed);
}

TEST(AnswerField, CoverHidesTheModelAsTheCursorAdvances) {
  Outcome out;
  uint8_t inverse = 0, normal = 0;
  auto p = RunAnswer(
      Script().Type("a").Snap("one").Type("bc").Snap("three").Key("Enter"), [&](Context& ctx) {
        inverse = RoleAttr(ctx, kRoleInverse);
        normal = RoleAttr(ctx, kRoleNormal);
        WriteAt(ctx, 1, 3, "le chat noir");
        out.answer = "";
        TakeAnswer(ctx, {.col = 1, .row = 12, .maxLength = 40, .helpKind = HelpKind::kCover},
                   out.answer, out.counter);
      });
  EXPECT_EQ(out.answer, "abc");
  ASSERT_EQ(p->Snapshots().size(), 2u);
  const Snapshot& one = p->Snapshots()[0];
  // One typed letter hides one cell of the model: the l is covered and the e still shows. After
  // three letters the first three cells are hidden, the blank among them.
  EXPECT_EQ(one.Text(1, 3, 3), " e ");
  EXPECT_EQ(one.Attr(1, 3), inverse);
  EXPECT_EQ(one.Attr(2, 3), normal);
  const Snapshot& three = p->Snapshots()[1];
  EXPECT_EQ(three.Text(1, 3, 5), "   ch");
  EXPECT_EQ(three.Attr(3, 3), inverse);
  EXPECT_EQ(three.Attr(4, 3), normal);
}

TEST(AnswerField, CoverWithALeadIsDrawnCellByCell) {
  // An answer already there: the cover runs ahead of the cursor by the lead,
  // one cell at a time, and keys typed meanwhile are dropped.
  Outcome out;
  uint8_t inverse = 0, normal = 0;
  long before = 0;
  auto p = RunAnswer(Script().Type("q").Snap("start").Key("Enter"), [&](Context& ctx) {
    inverse = RoleAttr(ctx, kRoleInverse);
    normal = RoleAttr(ctx, kRoleNormal);
    WriteAt(ctx, 1, 3, "le chat noir");
    // Read just before TakeAnswer so that the difference below holds the drawing time alone. The
    // cast needs the scene to run on a ScriptedPlatform, as RunAnswer provides.
    before = static_cast<ScriptedPlatform&>(ctx.platform).ElapsedMs();
    out.answer = "hello";
    TakeAnswer(ctx,
               {.col = 1, .row = 12, .maxLength = 40, .helpKind = HelpKind::kCover, .coverLead = 3},
               out.answer, out.counter);
  });
  EXPECT_EQ(out.answer, "hello");
  ASSERT_EQ(p->atDelays.size(), 3u);
  // There is one pause after each covered cell, so the first snapshot shows one inverse cell and
  // the second shows two.
  EXPECT_EQ(p->atDelays[0].Attr(1, 3), inverse);
  EXPECT_EQ(p->atDelays[0].Attr(2, 3), normal);
  EXPECT_EQ(p->atDelays[1].Attr(2, 3), inverse);
  EXPECT_EQ(p->atDelays[1].Attr(3, 3), normal);
  const Snapshot& start = p->Snapshots()[0];
  EXPECT_EQ(start.Text(1, 3, 4), "   c");
  EXPECT_EQ(start.Attr(3, 3), inverse);
  EXPECT_EQ(start.Attr(4, 3), normal);
  // 2000 / 3 would give some 666 ms a cell; the limit of 80 applies, 240 ms in all.
  EXPECT_EQ(start.atMs - before, 3 * 80);  // 2000 ms over 3 cells, at most 80 each
}

TEST(AnswerField, CoverRunsToTheEndOfTheExpectedModelAheadOfWhatIsTyped) {
  // Typing at the end of the answer: the cover's lead runs on over the model
  // (the expected answer), and stops at its end whatever the lead.
  for (const int lead : {3, 40}) {
    SCOPED_TRACE(lead);
    Outcome out;
    uint8_t inverse = 0;
    // Keys that arrive while the cover is being drawn are dropped, so the l is held back for a
    // second.
    auto p = RunAnswer(Script().Wait(1000).Type("l").Snap("one").Key("Enter"), [&](Context& ctx) {
      inverse = RoleAttr(ctx, kRoleInverse);
      WriteAt(ctx, 1, 3, "le chat noir");
      TakeAnswer(ctx,
                 {.col = 1,
                  .row = 12,
                  .maxLength = 40,
                  .helpKind = HelpKind::kCover,
                  .coverLead = lead,
                  .expected = "le chat noir "},
                 out.answer, out.counter);
    });
    const Snapshot& one = p->Snapshots()[0];
    // One typed letter and a lead of 3 cover four cells. A lead of 40 would run past the row's
    // text, so it stops after the 13 characters of expected.
    const int want = lead == 3 ? 1 + 3 : 13;  // 13: the model and the blank after it
    for (int c = 1; c <= want; ++c) EXPECT_EQ(one.Attr(c, 3), inverse) << c;
    EXPECT_NE(one.Attr(want + 1, 3), inverse);
    // The cover is part of the exercise and not a help that was asked for, so it is not counted.
    EXPECT_EQ(out.counter, 0);
  }
}

}  // namespace
}  // namespace ombi
