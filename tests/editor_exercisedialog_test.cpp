// The pieces of the editor's exercise dialog: the two-digit field, the
// catalogue's clicks, the lines written for an exercise and read back, the
// moves and deletions of exercises, and the word-list files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CatalogueScreen.h"
#include "editor/DefineExercise.h"
#include "editor/EditorContext.h"
#include "editor/ExerciseListEdits.h"
#include "editor/TakeTwoDigits.h"
#include "editor/TestExercise.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/lesson/TeacherText.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Windows.h"
#include "tests/support/AnswerField.h"
#include "tests/support/LessonFiles.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::LessonOf;

// The ASCII backspace character, which arrives as a plain key.
constexpr int kBackspace = 8;
// Arrow keys have no character, so they are built from their scan codes.
constexpr int kLeft = ExtendedKey(scan::kLeft), kRight = ExtendedKey(scan::kRight);

// Feeds keys straight into the field's state, with no screen or script, and checks text, cursor
// position and value after the last key.
TEST(TwoDigits, KeysEditTheTwoPositions) {
  struct Case {
    const char* name;
    // -1 stands for an empty field, both here and as the value read back.
    int start;
    std::vector<int> keys;
    const char* text;
    // Positions count from 1, and 2 is the last: a digit typed there leaves the cursor where it
    // is.
    int pos;
    int value;
  };
  // At the first position a new character blanks the second, unless it repeats the one already
  // there: on "12", 3 gives "3 " but 1 keeps "12". At the second position only that cell changes,
  // so 1, 2, 3 ends as "13". Backspace from position 2 of "12" removes the 1 and pulls the 2 left,
  // giving "2 " with the cursor on 1.
  const Case cases[] = {
      {"a first digit clears the field", 12, {'3'}, "3 ", 2, 3},
      {"two digits", -1, {'2', '5'}, "25", 2, 25},
      {"the digit already there keeps the field", 12, {'1'}, "12", 2, 12},
      {"the second position is overwritten", 12, {kRight, '7'}, "17", 2, 17},
      {"typing at the second position stays there", -1, {'1', '2', '3'}, "13", 2, 13},
      {"a blank replaces too", 12, {' '}, "  ", 2, -1},
      {"a blank after a digit", 12, {kRight, ' '}, "1 ", 2, 1},
      {"a leading blank is allowed", 5, {}, " 5", 1, 5},
      {"a blank at the first position, then a digit", -1, {'1', kLeft, ' ', '4'}, " 4", 2, 4},
      {"a blank at the first position clears the whole field",
       -1,
       {'4', kRight, '2', kLeft, ' '},
       "  ",
       2,
       -1},
      {"Backspace deletes the character before the cursor", 12, {kRight, kBackspace}, "2 ", 1, 2},
      {"Backspace at the first position does nothing", 12, {kBackspace}, "12", 1, 12},
      {"Left and Right stay within the field", 3, {kLeft, kLeft, kRight, kRight, '9'}, " 9", 2, 9},
      {"a negative number shows blanks", -1, {}, "  ", 1, -1},
      {"a number of three digits shows blanks", 120, {}, "  ", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One digit is set to the right, so 5 becomes " 5" with the cursor on the blank. Numbers that
    // do not fit, such as -1 and 120, give two blanks.
    TwoDigits f = TwoDigitsOf(c.start);
    // True means that the field took the key, even where nothing changed, as with Backspace at the
    // first position.
    for (int k : c.keys) EXPECT_TRUE(TwoDigitsKey(f, k));
    EXPECT_EQ(f.text, c.text);
    EXPECT_EQ(f.pos, c.pos);
    EXPECT_EQ(TwoDigitsValue(f.text), c.value);
  }
  TwoDigits f;
  // False hands the key back to the caller; a letter and Home are not the field's business.
  EXPECT_FALSE(TwoDigitsKey(f, 'a'));
  EXPECT_FALSE(TwoDigitsKey(f, ExtendedKey(scan::kHome)));
}

// The same reader serves whole lesson lines, so it accepts more than two digits: "1234" is 1234.
// Blanks around the number are ignored, but any other character makes the whole line -1 instead of
// giving the leading digits.
TEST(TwoDigits, ValuesOfLines) {
  EXPECT_EQ(TwoDigitsValue("5"), 5);
  EXPECT_EQ(TwoDigitsValue("  12  "), 12);
  EXPECT_EQ(TwoDigitsValue(""), -1);
  EXPECT_EQ(TwoDigitsValue("-1"), -1);
  EXPECT_EQ(TwoDigitsValue("O"), -1);
  EXPECT_EQ(TwoDigitsValue("12 mots"), -1);
  EXPECT_EQ(TwoDigitsValue("1234"), 1234);
  EXPECT_EQ(TwoDigitsValue("99999999999"), -1);  // no overflow
}

TEST(TwoDigits, EnterNeedsANumberEscapeCancelsAClickEnds) {
  struct Run {
    TwoDigitsEnd end;
    int number;
  };
  // Runs one entry on a new platform. The number goes in as the value shown and comes out as the
  // routine left it.
  auto take = [](Script s, int number, InputEvent* click = nullptr) {
    ScriptedPlatform p{std::move(s)};
    Run run{TwoDigitsEnd::Entered, number};
    support::RunScene(p, {}, [&](Context& ctx) {
      // The field is drawn at the cursor, so the cursor must be placed before the call.
      GotoXY(ctx, 20, 24);
      run.end = TakeTwoDigits(ctx, run.number, click);
    });
    EXPECT_EQ(p.ExitCode(), 0) << p.Report();
    return run;
  };
  // Enter on an empty field waits for a number.
  Run r = take(Script().Key("Enter").Type("7").Key("Enter"), -1);
  EXPECT_EQ(r.end, TwoDigitsEnd::Entered);
  EXPECT_EQ(r.number, 7);
  r = take(Script().Key("Enter"), 12);  // the number shown is kept
  EXPECT_EQ(r.number, 12);
  r = take(Script().Type("4").Key("Esc"), 12);
  EXPECT_EQ(r.end, TwoDigitsEnd::Cancelled);
  // Receives the click that ended the entry, so that the caller can act on its position.
  InputEvent click;
  r = take(Script().Type("8").Click(30, 10), 12, &click);
  EXPECT_EQ(r.end, TwoDigitsEnd::Clicked);
  EXPECT_EQ(r.number, 8);  // as typed before the click
  EXPECT_EQ(click.screenCol, 30);
  EXPECT_EQ(click.screenRow, 10);

  // The field at the cursor, in colour role 1.
  ScriptedPlatform p{Script().Type("3").Snap("typed").Key("Enter")};
  support::RunScene(p, {}, [&](Context& ctx) {
    GotoXY(ctx, 20, 24);
    // Typing 3 over "15" blanks the second cell, which is why the snapshot reads "3 ".
    int n = 15;
    TakeTwoDigits(ctx, n);
    // The inverse colour is for the field alone; on return the caller writes in the normal role
    // again.
    EXPECT_EQ(ctx.Scr().Attr(), RoleAttr(ctx, kRoleNormal));
    EXPECT_EQ(support::SnapshotOf(p, "typed").Attr(20, 24), RoleAttr(ctx, kRoleInverse));
  });
  EXPECT_EQ(support::SnapshotOf(p, "typed").Text(20, 24, 2), "3 ");
}

// The answer is an entry number from 1 to 31, 0 for a click that cancels, or -1 for one to ignore.
TEST(EditorCatalogue, ClicksMapOntoTheEntryUnderThePointer) {
  struct Case {
    int col, row, entry;
  };
  // Entries start on row 3, so the left column gives row - 2 and the right one row + 16: row 20 on
  // the left is 18, row 14 on the right is 30. Row 16 on the right would be 32, past the last
  // entry, and gives -1.
  const Case cases[] = {
      {2, 3, 1},                  // the first entry's number
      {39, 3, 1},                 // the left column's last cells
      {5, 20, 18},                // the left column's last row
      {41, 3, 19},                // the right column's first entry
      {79, 14, 30},               // at the screen's edge
      {41, 15, 31},               // the right column's last entry
      {50, 16, -1},               // the right column below its 13 entries: ignored
      {50, 20, -1}, {10, 21, 0},  // below the catalogue: cancels
      {60, 24, 0},                // the message box
      {10, 2, 0},                 // above it
      {10, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(CatalogueClick(c.col, c.row), c.entry);
  }
}

TEST(EditorCatalogue, EveryEntryAtItsPlaceAndTheChosenOneHighlighted) {
  ScriptedPlatform p{Script()};
  support::RunScene(p, {}, [&](Context& ctx) {
    ClearWorkArea(ctx);
    // Entry 19 is the first of the right column, so the highlight is tested just after the change
    // of column.
    DrawCatalogue(ctx, 19);
    const TextScreen& scr = ctx.Scr();
    for (int n = 1; n <= kCatalogueSize; ++n) {
      SCOPED_TRACE(n);
      // Entry 18 falls on row 20 of the left column, and entry 19 starts again on row 3 at column
      // 41.
      const int col = n <= 18 ? 2 : 41, row = 2 + (n <= 18 ? n : n - 18);
      // After conversion to code page 850 a character is one byte, so the title's size is also its
      // width in cells.
      const std::string title = Cp(FindCatalogueEntry(n).variant->catalogueTitle);
      std::string shown;
      // The three extra cells are the two-digit number and the blank after it.
      for (int i = 0; i < 3 + static_cast<int>(title.size()); ++i)
        shown += static_cast<char>(scr.GetCell(col + i, row).ch);
      EXPECT_EQ(shown, (n < 10 ? " " : "") + std::to_string(n) + " " + title);
      EXPECT_EQ(scr.GetCell(col, row).attr, RoleAttr(ctx, n == 19 ? kRoleHighlight : kRoleNormal));
    }
  });
}

// An exercise written as the dialog writes it, in a lesson, and the entry
// the list builder reads back from it.
ExerciseEntry ReadBack(const ExerciseCode& code, const std::string& title, int parameter,
                       bool content, std::vector<std::string>* written = nullptr) {
  std::vector<std::string> lines{"Le chat et le chien.", "*"};
  const std::vector<std::string> head = ExerciseHeadLines(code, title, parameter);
  lines.insert(lines.end(), head.begin(), head.end());
  if (content) lines.insert(lines.end(), {"chat chien", "*"});
  // A second exercise follows as a marker: if the first one's lines were counted wrongly, its
  // remains would upset the count or the code of entry 2.
  lines.insert(lines.end(), {"&A", "&Z"});
  if (written) *written = head;
  LessonText text = LessonOf(lines);
  ExerciseList list;
  BuildExerciseList(text, list);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.Entry(2).code, "A");  // the exercise's lines end where they should
  return list.Entry(1);
}

TEST(ExerciseWriting, EveryCatalogueEntryReadsBackWithItsCodeTitleAndParameter) {
  // Twenty blanks are a title left empty, for which the reader puts in the built-in one.
  const std::string blanks(20, ' ');
  for (int n = 1; n <= kCatalogueSize; ++n) {
    const CatalogueEntry c = FindCatalogueEntry(n);
    ASSERT_TRUE(c.kind && c.variant) << n;
    const ExerciseCode code(c.variant->code);
    SCOPED_TRACE(code);
    const bool length = c.kind->lines == KindLines::Digit || c.kind->lines == KindLines::DigitFlags;
    const bool number = c.kind->lines == KindLines::Number;
    // The lengths the dialog writes: 0 (word lists in the content) to 9, a
    // DICTEE's advance up to 99.
    std::vector<int> parameters{-1};
    // Length 0 is the special case: the word lists then stand in the content, so content lines
    // must be added below or the exercise would be incomplete.
    if (length) parameters = {0, 1, 4, 9};
    if (number) parameters = {0, 3, 12, 99};
    // For these kinds the parameter is the digit of the code itself: U3 gives 3.
    if (c.kind->lines == KindLines::CodeDigit) parameters = {code[1] - '0'};
    for (int parameter : parameters) {
      SCOPED_TRACE(parameter);
      const bool content = c.kind->content || (length && parameter == 0);
      std::vector<std::string> head;
      const ExerciseEntry plain = ReadBack(code, blanks, parameter, content, &head);
      // The directive carries the letter alone. A digit in the code goes onto later lines, as in
      // X2, which writes "&X" and then "#2".
      EXPECT_EQ(head[0], "&" + code.substr(0, 1) + blanks);
      EXPECT_EQ(plain.code, code);
      EXPECT_EQ(plain.title, BuiltInTitle(code));
      // A code digit is written but does not come back as a parameter: U3 reads back with -1, its
      // digit being in the code already.
      EXPECT_EQ(plain.parameter, length || number ? parameter : -1);

      // An own title replaces the built-in one; a titled free exercise is
      // the titled form W of its code, which the dialog takes as X again.
      const std::string own = "Mon exercice        ";
      // Padded to the full 20 characters, since the title is read back with its blanks.
      const ExerciseEntry titled = ReadBack(code, own, parameter, content);
      // A title turns X2 into W2, for example, while other kinds keep their code.
      EXPECT_EQ(titled.code, c.kind->letter == 'X' ? "W" + code.substr(1) : code);
      EXPECT_EQ(titled.title, own);
      EXPECT_EQ(titled.parameter, plain.parameter);
    }
  }
}

TEST(ExerciseWriting, TheEdgeCasesOfTheLayout) {
  const std::string blanks(20, ' ');
  // The code's digit decides the lines after the length: E1 adds "O", while K2 adds "N" and then
  // "O". Titles are padded or cut to 20 characters, counted in code page 850, so "Dictée" gets 14
  // blanks and the long title stops at "trop l".
  EXPECT_EQ(ExerciseHeadLines("E1", blanks, 4),
            (std::vector<std::string>{"&E" + blanks, "4", "O"}));
  EXPECT_EQ(ExerciseHeadLines("K2", blanks, 3),
            (std::vector<std::string>{"&K" + blanks, "3", "N", "O"}));
  EXPECT_EQ(ExerciseHeadLines("G", Cp("Dictée"), 12),
            (std::vector<std::string>{Cp("&GDictée              "), "12"}));
  EXPECT_EQ(ExerciseHeadLines("U3", blanks, 3), (std::vector<std::string>{"&U" + blanks, "3"}));
  EXPECT_EQ(ExerciseHeadLines("X2", blanks, -1), (std::vector<std::string>{"&X" + blanks, "#2"}));
  EXPECT_EQ(ExerciseHeadLines("A", "Un titre bien trop long", -1),
            (std::vector<std::string>{"&AUn titre bien trop l"}));
}

const std::vector<std::string> kExercises{"Le chat.", "*",   "&A", "&J", "3",
                                          "&B",       "a b", "*",  "&Z", "fin"};

TEST(ExerciseListEdits, MovesKeepEveryLineAndTheCount) {
  struct Case {
    // Exercise e is put just before exercise t, both numbered as they stand before the move.
    int e, t;
    std::vector<std::string> exercises;
  };
  const Case cases[] = {
      {3, 1, {"&B", "a b", "*", "&A", "&J", "3"}},  // the last to the front
      {1, 3, {"&J", "3", "&A", "&B", "a b", "*"}},  // between the second and the third
      {2, 1, {"&J", "3", "&A", "&B", "a b", "*"}},
      {1, 2, {"&A", "&J", "3", "&B", "a b", "*"}},  // already just before it
      {2, 2, {"&A", "&J", "3", "&B", "a b", "*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.e) + " before " + std::to_string(c.t));
    LessonText text = LessonOf(kExercises);
    ExerciseList list;
    BuildExerciseList(text, list);
    // The list gives the places of the exercises in this text, so it has to be built from the text
    // as it is now; after the move its places are out of date.
    MoveExerciseLines(text, list, c.e, c.t);
    std::vector<std::string> expected{"Le chat.", "*"};
    expected.insert(expected.end(), c.exercises.begin(), c.exercises.end());
    expected.insert(expected.end(), {"&Z", "fin"});
    EXPECT_EQ(text.lines, LessonOf(expected).lines);
    EXPECT_EQ(text.lineCount, 10);
  }
}

TEST(ExerciseListEdits, AMoveInAFullLessonHasRoom) {
  std::vector<std::string> lines = kExercises;
  // Fills the lesson to its limit, so a move that first inserted a copy and then deleted the
  // original would have no free line.
  lines.resize(kMaxLessonLines, "fin");
  LessonText text = LessonOf(lines);
  ExerciseList list;
  BuildExerciseList(text, list);
  MoveExerciseLines(text, list, 3, 1);
  EXPECT_EQ(text.lineCount, kMaxLessonLines);
  EXPECT_EQ(text.Line(3), "&B");
  EXPECT_EQ(text.Line(6), "&A");
  EXPECT_EQ(text.Line(400), "fin");
}

TEST(ExerciseListEdits, ADeletionRemovesTheExerciseUpToTheNextDirective) {
  for (int e = 1; e <= 3; ++e) {
    SCOPED_TRACE(e);
    LessonText text = LessonOf(kExercises);
    ExerciseList list;
    BuildExerciseList(text, list);
    // The exercises have one, two and three lines, so the ten-line lesson shrinks to 9, 8 or 7
    // lines.
    DeleteExerciseLines(text, list, e);
    std::vector<std::vector<std::string>> parts{{"&A"}, {"&J", "3"}, {"&B", "a b", "*"}};
    parts.erase(parts.begin() + (e - 1));
    std::vector<std::string> expected{"Le chat.", "*"};
    for (const auto& p : parts) expected.insert(expected.end(), p.begin(), p.end());
    expected.insert(expected.end(), {"&Z", "fin"});
    EXPECT_EQ(text.lines, LessonOf(expected).lines);
    EXPECT_EQ(text.lineCount, static_cast<int>(expected.size()));
  }
}

TEST(TeacherText, EncodingsLineEndsAndWhatIsNoText) {
  struct Case {
    const char* name;
    std::string bytes;
    // When text is false the remaining members are not compared.
    bool text, utf8;
    std::vector<std::string> lines;  // code page 850
    // The count of characters replaced by "?", and the line of the first one counted from 1; 0
    // means there was none.
    int unplaceable = 0, firstLine = 0;
  };
  // 50 letters, a blank and 49 letters make 100 characters. The line is broken at the blank, which
  // belongs to neither half.
  const std::string l100 = std::string(50, 'a') + " " + std::string(49, 'b');
  // Without a mark, bytes that are not valid UTF-8 are read as code page 850; with the mark, the
  // same kind of byte becomes "?" and is counted. Some literals are split because a hex escape
  // would swallow a following letter from a to f, and the NUL case passes its length because the
  // string would otherwise end at the NUL.
  const Case cases[] = {
      {"plain ASCII", "chat\r\nchien\r\n", true, true, {"chat", "chien"}},
      {"UTF-8 accents", "élève\n", true, true, {Cp("élève")}},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "chat\n",
       true,
       true,
       {"chat"}},
      {"code page 850 accents", "\x82l\x8Ave\r\n", true, false, {Cp("élève")}},
      {"a mark makes it UTF-8, bytes that are none reported",
       "\xEF\xBB\xBF"
       "\x82t\x82",
       true,
       true,
       {"?t?"},
       2,
       1},
      {"typographic folds",
       "l’été – «oui»… “œuvre”\u00A0!",
       true,
       true,
       {Cp("l'été - «oui»... \"oeuvre\" !")}},
      {"characters without a place", "a€b\nc☺d\n", true, true, {"a?b", "c?d"}, 2, 1},
      {"old Mac line ends and no last end", "a\rb\r\nc", true, true, {"a", "b", "c"}},
      {"a tab is a blank", "a\tb", true, true, {"a b"}},
      {"empty lines inside stay, at the end go", "a\n\nb\n\n  \n", true, true, {"a", "", "b"}},
      {"an end-of-file character", "a\r\n\x1A", true, true, {"a"}},
      {"a long line is wrapped", l100, true, true, {std::string(50, 'a'), std::string(49, 'b')}},
      {"an empty file", "", true, true, {}},
      {"a NUL byte", std::string("a\0b", 3), false, false, {}},
      {"an escape sequence", "a\x1B[0m", false, false, {}},
      {"DEL", "a\x7F", false, false, {}},
      {"an end-of-file character inside",
       "a\x1A"
       "b",
       false,
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TeacherText w = DecodeTeacherText(c.bytes);
    EXPECT_EQ(w.text, c.text);
    if (!c.text) continue;
    EXPECT_EQ(w.utf8, c.utf8);
    EXPECT_EQ(w.lines, c.lines);
    EXPECT_EQ(w.unplaceable, c.unplaceable);
    EXPECT_EQ(w.firstUnplaceableLine, c.firstLine);
  }
}

// A free exercise's parts as a routine of the tests: it shows the first line
// after its directive, and "stop" there is an Escape.
RoutineResult ShowPart(Context& ctx, ExerciseCounts&, RunPlace place) {
  // A part tried out from the editor must be told so, not run as if for a student.
  EXPECT_EQ(place, RunPlace::Editor);
  const std::string& line = ctx.lesson.lesson.Line(ctx.lesson.lineCursor);
  WriteAt(ctx, 1, 1, "partie " + line);
  // Abandoned has to stop the parts that follow, which the "stop" lesson below relies on.
  return line == "stop" ? RoutineResult::Abandoned : RoutineResult::Completed;
}

// Stands in for the table of routines: a null pointer means that the kind has no routine.
ExerciseRoutine PartsOnly(char letter) { return letter == 'X' ? ShowPart : nullptr; }

TEST(TestExercise, EveryPartOfAFreeExerciseRunsInTurn) {
  // The four "&X" blocks in a row are one exercise of four parts, so with "&A" the lesson has two
  // exercises, not five.
  const std::vector<std::string> lesson{"Le chat.", "*", "&X", "un",    "*", "&X",
                                        "deux",     "*", "&X", "trois", "*", "&X",
                                        "quatre",   "*", "&A", "&Z"};
  Script s;
  // The choice opens on exercise 2, the last, and Down goes round to exercise 1.
  s.Key("Down").Key("Enter");  // the first exercise, from the second one
  // Each snapshot is taken in the pause after a part, and the Enter behind it ends that pause.
  s.Snap("1").Key("Enter").Snap("2").Key("Enter").Snap("3").Key("Enter").Snap("4").Key("Enter");
  ScriptedPlatform p{std::move(s)};
  support::RunScene<EditorContext>(p, support::CpLines(lesson), [&](EditorContext& ctx) {
    ASSERT_EQ(ctx.lesson.exercises.count, 2);
    ctx.engine.currentExercise = 2;
    TestExercise(ctx, PartsOnly);
    EXPECT_EQ(ctx.engine.currentExercise, 1);
    EXPECT_FALSE(ctx.text.animationOn);
  });
  EXPECT_EQ(p.ExitCode(), 0) << p.Report();
  const char* parts[] = {"un", "deux", "trois", "quatre"};
  for (int i = 0; i < 4; ++i) {
    // ShowPart writes at 1,1 of its window, which is column 2, row 3 of the screen.
    const Snapshot& shown = support::SnapshotOf(p, std::to_string(i + 1));
    EXPECT_EQ(support::TrimRight(shown.Text(2, 3, 20)), "partie " + std::string(parts[i]));
    EXPECT_TRUE(shown.Contains("[ENTREE]"));
  }
}

TEST(TestExercise, EscapeInAPartEndsTheTryOut) {
  const std::vector<std::string> lesson{"Le chat.", "*", "&X", "un",    "*", "&X",
                                        "stop",     "*", "&X", "trois", "*", "&Z"};
  // The first Enter chooses the exercise and the second ends the pause after "un". The part "stop"
  // then runs without needing a key.
  ScriptedPlatform p{Script().Key("Enter").Key("Enter").Snap("stopped")};
  support::RunScene<EditorContext>(p, lesson,
                                   [&](EditorContext& ctx) { TestExercise(ctx, PartsOnly); });
  EXPECT_EQ(p.ExitCode(), 0) << p.Report();
  // No pause after the part left with Escape, and the third never ran.
  EXPECT_FALSE(p.Current().Contains("[ENTREE]"));
  // A third part would have written "partie trois" over this text.
  EXPECT_TRUE(p.Current().Contains("partie stop"));
}

TEST(TestExercise, AKindNotBuiltIsNamedAndNothingRuns) {
  ScriptedPlatform p{Script().Key("Enter").Snap("note").Key("Enter")};
  support::RunScene<EditorContext>(
      p, {"Le chat.", "*", "&X", "un", "*", "&Z"}, [&](EditorContext& ctx) {
        // Finds no routine for any letter, so the note is shown in place of the exercise.
        TestExercise(ctx, [](char) -> ExerciseRoutine { return nullptr; });
      });
  EXPECT_EQ(p.ExitCode(), 0) << p.Report();
  EXPECT_TRUE(support::SnapshotOf(p, "note").Contains("[ENTREE]"));
  // Measured on the platform's clock: the try-out takes at least a second, note included.
  EXPECT_GE(p.ElapsedMs(), 1000);
}

TEST(TestExercise, EachTryOutOfADialogueWithReviewShowsTheTextAgain) {
  const std::vector<std::string> lesson{"Le chat.", "*",    "&X", "#2", "*",
                                        "[Tom: ]",  "Yes.", "*",  "*",  "&Z"};
  Script s;
  // The same keys serve both try-outs, so the second run works only if it goes through the same
  // screens as the first. The wait lets the text appear before the snapshot.
  for (const char* n : {"1", "2"}) {
    s.Key("Enter").Wait(500).Snap(std::string("text ") + n).Key("Enter");
    s.Type("Yes.").Key("Enter").Key("Enter");
  }
  ScriptedPlatform p{std::move(s)};
  support::RunScene<EditorContext>(p, lesson, [&](EditorContext& ctx) {
    TestExercise(ctx);
    TestExercise(ctx);
  });
  EXPECT_EQ(p.ExitCode(), 0) << p.Report();
  for (const char* n : {"text 1", "text 2"}) {
    const Snapshot& text = support::SnapshotOf(p, n);
    EXPECT_EQ(support::TrimRight(text.Text(2, 3, 20)), "Le chat.") << n;
    EXPECT_TRUE(text.Contains("[ENTREE]")) << n;
  }
}

}  // namespace
}  // namespace ombi
