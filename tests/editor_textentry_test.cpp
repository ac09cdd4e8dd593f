/*
 * Drives the text entry with scripted keys and mouse moves and checks the text, clipboard, bells,
 * colours and cursor it leaves. Most cases go through RunEdit, which loads a text into a fresh
 * context, runs EditText until Escape and copies the results out. The edit works on a text closed
 * by a final paragraph mark, which shows as ♦ and counts against the capacity. The later tests
 * call the parts directly: the wrapping into display lines, the cutting of a text into lines for
 * its reader, and the translation of key codes into characters or commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/DisplayLines.h"
#include "editor/EditKey.h"
#include "editor/EditSession.h"
#include "editor/EditorContext.h"
#include "editor/TextEntry.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/ScreenSave.h"
#include "shared/screen/Windows.h"
#include "tests/support/Scenario.h"

namespace ombi {
namespace {

using support::RunScene;
using support::SnapshotOf;
using support::TrimRight;

// A text written with its marks as they show: ¶ the paragraph mark, ♀ the
// page mark; everything else as code page 850.
std::string T(std::string_view shown) {
  // Walks the UTF-8 input one character at a time. "ab¶" is four bytes going in and three coming
  // out: the two letters and kParagraphMark.
  std::string out;
  for (std::size_t i = 0; i < shown.size();) {
    // ¶ takes two bytes in UTF-8 and ♀ three, hence the different lengths compared and skipped.
    // Both are caught before the general conversion, so they become the editor's own mark bytes.
    if (shown.substr(i, 2) == "¶") {
      out += kParagraphMark;
      i += 2;
    } else if (shown.substr(i, 3) == "♀") {
      out += kPageMark;
      i += 3;
    } else {
      // DecodeUtf8 is called only to move j past one character; the bytes from i to j are then
      // converted together, so an accented letter is never split.
      std::size_t j = i;
      DecodeUtf8(shown, j);
      out += Cp(shown.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

// The small area most cases use: rows 3 to 6, columns 2 to 11.
constexpr EditArea kSmall{3, 2, 4, 10};

struct EditRun {
  std::string text;  // the widget's text afterwards
  std::string clipboard;
  bool modified = false;
  // Set as the last step of the scene, so false means that EditText did not come back and the
  // other fields may not be filled in.
  bool returned = false;
};

// Cases name only the fields they change. Designated initializers must follow the order of
// declaration, so reordering these fields breaks the callers.
struct EditSetup {
  std::string text = {};
  EditArea area = kSmall;
  int capacity = 1000;
  std::string accepted = "";
  std::string clipboard = "";
  bool review = false;
};

// EditText on a fresh editor context, the script ending with Escape.
EditRun RunEdit(ScriptedPlatform& p, const EditSetup& setup) {
  EditRun run;
  // The text and clipboard live in the context that the scene hands over, so they are copied into
  // run inside the scene. The modified flag is passed to EditText and filled in directly.
  RunScene<EditorContext>(p, {}, [&](EditorContext& ctx) {
    SetText(ctx, setup.text, true);
    ctx.editor.entry.clipboard = setup.clipboard;
    EditText(ctx, setup.area, setup.accepted, setup.capacity, run.modified, setup.review);
    run.text = ctx.editor.entry.text;
    run.clipboard = ctx.editor.entry.clipboard;
    run.returned = true;
  });
  return run;
}

// The rows of the area as shown, trailing blanks cut.
std::vector<std::string> AreaRows(const Snapshot& s, const EditArea& a) {
  std::vector<std::string> rows;
  // Rows are read from the area's own left edge and width, so anything drawn beside it does not
  // matter. Empty rows at the bottom are dropped afterwards, but an empty row between two filled
  // ones stays.
  for (int r = 0; r < a.height; ++r) rows.push_back(TrimRight(s.Text(a.left, a.top + r, a.width)));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

struct KeysCase {
  const char* name;
  std::string text;                    // before, as shown (T)
  // Words are separated by blanks, so a blank to be typed is written \s inside a type: word.
  const char* keys;                    // script words, then the page is snapped and Escape typed
  // Includes the final paragraph mark that the edit adds: "ab" left alone comes back as "ab¶".
  std::string after;                   // the text after the edit, as shown
  std::vector<std::string> rows = {};  // the page before Escape, UTF-8
  int bells = 0;
  // Counts the final mark too. With 5, typing "abcdef" keeps "abcd" and rings twice, once for each
  // refused letter.
  int capacity = 1000;
  std::string accepted = "";
};

// One row for each rule of typing, wrapping, deleting and moving, on an area 10 columns wide.
// Where a cursor position matters, an X or Q is typed there, so the text itself shows where the
// cursor was. Shift-Tab from the end of "0123456789abc", for example, goes from place 13 to 3 and
// gives "012X3456789abc".
TEST(TextEntry, KeysTable) {
  // Clicks use screen coordinates. With the area at column 2, row 3, click:4,4 is the third place
  // of the second display line. In "le petit chat" that line starts at index 9, so the X goes in
  // at index 11, before the "a".
  const KeysCase cases[] = {
      {"typing", "", "type:Bonjour", "Bonjour¶", {"Bonjour♦"}},
      {"wrapping at the last blank of the width",
       "",
       "type:le\\spetit\\schat\\sdort",
       "le petit chat dort¶",
       {"le petit", "chat", "dort♦"}},
      {"two blanks at a wrap: the second starts the next line",
       "",
       "type:le\\spetit\\s\\schat",
       "le petit  chat¶",
       {"le petit", " chat♦"}},
      {"a word longer than the width is cut at the width",
       "",
       "type:abcdefghijklmno",
       "abcdefghijklmno¶",
       {"abcdefghij", "klmno♦"}},
      {"Enter is a paragraph mark ending its line",
       "",
       "type:ab Enter type:cd",
       "ab¶cd¶",
       {"ab¶", "cd♦"}},
      {"a page mark ends the page: the rest of its row is _ and nothing below",
       "un♀deux",
       "",
       "un♀deux¶",
       {"un♀_______"}},
      {"insert, then overwrite", "abcd", "type:X Ins type:YZ", "XYZcd¶", {"XYZcd♦"}},
      {"overwriting on the end mark inserts", "ab", "Ins Ctrl-End type:cd", "abcd¶", {"abcd♦"}},
      {"Backspace across a wrap joins the words",
       "le petit chat",
       "Down Backspace",
       "le petitchat¶",
       {"le", "petitchat♦"}},
      {"Delete at the end of a wrapped line",
       "le petit chat",
       "End Del",
       "le petitchat¶",
       {"le", "petitchat♦"}},
      {"the end mark cannot be deleted", "ab", "Ctrl-End Del Del", "ab¶", {"ab♦"}},
      {"Backspace at the start does nothing", "ab", "Backspace", "ab¶", {"ab♦"}},
      {"capacity 5 keeps 4 characters", "", "type:abcdef", "abcd¶", {"abcd♦"}, 2, 5},
      {"Enter counts against the capacity", "", "type:ab Enter", "ab¶", {"ab♦"}, 1, 3},
      {"Shift-Enter does nothing", "", "type:a Shift-Enter type:b", "ab¶", {"ab♦"}},
      {"Shift-Del without a selection does nothing", "abc", "Shift-Del", "abc¶", {"abc♦"}},
      {"the Alt letters", "", "Alt-E Alt-S Alt-5 Alt-Minus Alt-N", "éß«»ñ¶", {"éß«»ñ♦"}},
      {"accented capitals as the terminal sends them", "",
       "type:Ça\\scommence\\sà\\sl'École,\\sÉric.", "Ça commence à l'École, Éric.¶"},
      {"Alt and Shift with E, R, A, C give É È À Ç; Alt-C and Alt-R alone nothing", "",
       "Alt-Shift-E Alt-Shift-R Alt-Shift-A Alt-Shift-C Alt-C Alt-R Alt-Shift-S", "ÉÈÀÇß¶"},
      {"Alt-E without é among the accepted is ignored",
       "",
       "type:a Alt-E type:b",
       "ab¶",
       {"ab♦"},
       0,
       1000,
       "ab"},
      {"control keys and unlisted characters are not typed",
       "",
       "type:a Ctrl-A type:~b",
       "ab¶",
       {"ab♦"}},
      {"word right stops before the next blank", "un deux trois", "Ctrl-Right type:X",
       "uXn deux trois¶"},
      {"word left goes to the blank before the word", "un deux trois", "Ctrl-End Ctrl-Left type:X",
       "un deuxX trois¶"},
      {"Tab moves 10 to the right", "0123456789abc", "Tab type:X", "0123456789Xabc¶"},
      {"Shift-Tab moves 10 to the left", "0123456789abc", "Ctrl-End Shift-Tab type:X",
       "012X3456789abc¶"},
      {"Tab stops at the end mark", "abc", "Tab type:X", "abcX¶"},
      {"End of the last line is the end mark", "le petit chat", "Down End type:X",
       "le petit chatX¶"},
      {"Home of a display line", "le petit chat", "Down Home type:X", "le petit Xchat¶"},
      {"Down keeps the column, held to the end of a shorter line", "abcdef¶xy¶uvwxyz",
       "Right Right Right Right Down type:Q", "abcdef¶xyQ¶uvwxyz¶"},
      {"Up from the second line", "abcdef¶xy", "Ctrl-End Up type:Q", "abQcdef¶xy¶"},
      {"a click places the cursor", "le petit chat", "click:4,4 type:X", "le petit chXat¶"},
      {"a click beyond the end of a line goes to its last place", "le petit chat",
       "click:10,4 type:X", "le petit chatX¶"},
      {"a click outside the area is ignored", "le petit chat", "click:20,3 type:X",
       "Xle petit chat¶"},
      {"Ctrl-Home after moves", "abc", "Ctrl-End Ctrl-Home type:X", "Xabc¶"},
  };
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The page is captured before Escape because the rows have to be seen while the edit is still
    // on the screen.
    ScriptedPlatform p(Script::Parse(std::string(c.keys) + " snap:page Esc"));
    const EditRun run =
        RunEdit(p, {.text = T(c.text), .capacity = c.capacity, .accepted = Cp(c.accepted)});
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(run.text, T(c.after));
    // The final mark alone is no modification. Backspace at the start of "ab" leaves "ab¶", which
    // equals the old text plus the mark, so false is expected.
    EXPECT_EQ(run.modified, T(c.after) != T(c.text) + kParagraphMark);
    EXPECT_EQ(p.Bells(), c.bells);
    // A case without rows leaves the page unchecked; it does not claim that the page is empty.
    if (!c.rows.empty()) {
      EXPECT_EQ(AreaRows(SnapshotOf(p, "page"), kSmall), c.rows);
    }
  }
}

// The snapshots are taken during the edit, whereas Current() at the end is the screen after
// Escape. Ins changes only the shape, and Left then moves the cursor from column 4 to 3.
TEST(TextEntry, CursorShapeShowsInsertOrOverwrite) {
  ScriptedPlatform p(Script::Parse("type:ab snap:insert Ins snap:overwrite Left snap:left Esc"));
  const EditRun run = RunEdit(p, {});
  ASSERT_TRUE(run.returned);
  const Snapshot& ins = SnapshotOf(p, "insert");
  EXPECT_FALSE(ins.shape.Hidden());
  EXPECT_EQ(ins.shape.start, 6);  // the normal shape
  EXPECT_EQ(ins.cursorCol, 4);    // after "ab", at column 2 + 2
  EXPECT_EQ(ins.cursorRow, 3);
  EXPECT_EQ(SnapshotOf(p, "overwrite").shape.start, 1);  // a block
  EXPECT_EQ(SnapshotOf(p, "left").cursorCol, 3);
  EXPECT_TRUE(p.Current().shape.Hidden());  // hidden again once the edit is over
}

TEST(TextEntry, ColoursOfTheTextAndOfASelection) {
  // The text starts at column 2, so column 5 is the "d" and column 10 the "t". The place where the
  // drag ends is not part of the selection: columns 5 to 9 are marked and column 10 keeps the
  // normal colour.
  ScriptedPlatform p(Script::Parse("press:5,3 move:10,3 snap:drag release snap:done Esc"));
  const EditRun run = RunEdit(p, {.text = "un deux trois", .area = {3, 2, 4, 20}});
  ASSERT_TRUE(run.returned);
  const Snapshot& drag = SnapshotOf(p, "drag");
  EXPECT_EQ(drag.Attr(4, 3), 0x17);  // "n": grey on blue
  for (int col = 5; col <= 9; ++col) EXPECT_EQ(drag.Attr(col, 3), 0x71) << col;  // "deux "
  EXPECT_EQ(drag.Attr(10, 3), 0x17);
  EXPECT_EQ(drag.cursorCol, 10);
  EXPECT_EQ(SnapshotOf(p, "done").Attr(9, 3), 0x71);  // the selection stays after the release
  EXPECT_FALSE(run.modified);
}

TEST(TextEntry, CutAndPasteWithTheClipboardKeptBetweenEdits) {
  // "deux " selected by dragging from 'd' to 't', cut, pasted at the end.
  ScriptedPlatform p(
      Script::Parse("press:5,3 move:10,3 release Shift-Del snap:cut Ctrl-End Shift-Ins Esc"));
  const EditRun run = RunEdit(p, {.text = "un deux trois", .area = {3, 2, 4, 20}});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(TrimRight(SnapshotOf(p, "cut").Text(2, 3, 20)), "un trois♦");
  EXPECT_EQ(SnapshotOf(p, "cut").Attr(5, 3), 0x17);  // the selection went with the cut
  // Ctrl-End stands on the final mark and the paste goes in before it, so the mark stays last. The
  // blank after "deux" was cut with the word and comes back with it.
  EXPECT_EQ(run.text, T("un troisdeux ¶"));
  EXPECT_EQ(run.clipboard, "deux ");
  EXPECT_TRUE(run.modified);

  // The next edit pastes it again; a drag from right to left selects too.
  ScriptedPlatform q(Script::Parse("Shift-Ins press:8,3 move:3,3 release Shift-Del Esc"));
  // Each run has a new context, so the clipboard is handed over through the setup. The paste gives
  // "deux ab"; the drag from column 8 to 3 runs from index 6 back to 1 and selects indexes 1 to 5,
  // "eux a", leaving "d" and "b".
  const EditRun second = RunEdit(q, {.text = "ab", .area = {3, 2, 4, 20}, .clipboard = "deux "});
  ASSERT_TRUE(second.returned) << q.Report();
  EXPECT_EQ(second.text, T("db¶"));  // "eux a" cut from "deux ab"
  EXPECT_EQ(second.clipboard, "eux a");
}

TEST(TextEntry, PasteStopsAtTheCapacity) {
  ScriptedPlatform p(Script::Parse("Shift-Ins Esc"));
  const EditRun run = RunEdit(p, {.capacity = 5, .clipboard = "abcdef"});
  ASSERT_TRUE(run.returned);
  EXPECT_EQ(run.text, T("abcd¶"));
  // A paste that does not fit rings once for the whole, unlike typing, which rings for each
  // refused character. The part that fits is kept.
  EXPECT_EQ(p.Bells(), 1);
}

TEST(TextEntry, ACutLargerThanTheClipboardIsRefused) {
  // One character more than the clipboard can hold, the smallest size that must be refused.
  const std::string big(kClipboardSize + 1, 'x');
  // The area ends at row 20, so the drag goes below it, to rows 25 and then 24, to select more
  // than one short stretch of the long text.
  ScriptedPlatform p(Script::Parse("press:2,3 move:79,25 move:79,24 release Shift-Del Esc"));
  const EditRun run = RunEdit(
      p, {.text = big + "yz", .area = {3, 2, 18, 78}, .capacity = 5000, .clipboard = "ancien"});
  ASSERT_TRUE(run.returned) << p.Report();
  // A refused cut must change neither side: deleting without storing would lose the text, and
  // storing a part would destroy the old clipboard.
  EXPECT_EQ(run.text, big + "yz" + kParagraphMark);  // nothing lost
  EXPECT_EQ(run.clipboard, "ancien");
  EXPECT_EQ(p.Bells(), 1);
}

TEST(TextEntry, TheEditorsCapacityOfEighteenLines) {
  // 1404 characters of capacity hold 1403 typed ones.
  ScriptedPlatform p(Script().Type(std::string(1404, 'a')).Key("Esc"));
  // 18 rows of 78 columns make 1404 places, one of them taken by the final mark. The last of the
  // 1404 typed letters is therefore refused, with one bell.
  const EditRun run = RunEdit(p, {.area = {3, 2, 18, 78}, .capacity = 18 * 78});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_EQ(run.text, std::string(1403, 'a') + kParagraphMark);
  EXPECT_EQ(p.Bells(), 1);
}

// Sixty numbered lines on the editor's area of 18 rows.
std::string SixtyLines() {
  std::string s;
  for (int n = 1; n <= 60; ++n) {
    s += "ligne ";
    // Padding to two digits makes each line eight characters before its mark, the width that the
    // paging test reads to recognise a line.
    s += n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    s += kParagraphMark;
  }
  return s;
}

TEST(TextEntry, PageDownAndUpOverSeveralPages) {
  constexpr EditArea kEditor{3, 2, 18, 78};
  ScriptedPlatform p(Script::Parse(
      "Down Down PgDn snap:p2 PgDn snap:p3 PgDn snap:p4 PgDn snap:end PgUp snap:topline "
      "PgUp snap:up Ctrl-PgDn snap:last Ctrl-PgUp snap:first Esc"));
  const EditRun run = RunEdit(p, {.text = SixtyLines(), .area = kEditor, .capacity = 5000});
  ASSERT_TRUE(run.returned) << p.Report();
  EXPECT_FALSE(run.modified);
  // These two describe a snapshot briefly: the first eight characters of the area's top row, and
  // the cursor as "column,row" on the screen.
  auto top = [&](const char* label) { return SnapshotOf(p, label).Text(2, 3, 8); };
  auto cursor = [&](const char* label) {
    const Snapshot& s = SnapshotOf(p, label);
    return std::to_string(s.cursorCol) + "," + std::to_string(s.cursorRow);
  };
  EXPECT_EQ(top("p2"), "ligne 19");
  EXPECT_EQ(cursor("p2"), "2,5");  // the cursor keeps its row: "ligne 21"
  EXPECT_EQ(top("p3"), "ligne 37");
  EXPECT_EQ(top("p4"), "ligne 55");
  EXPECT_EQ(TrimRight(SnapshotOf(p, "p4").Text(2, 9, 78)), "♦");  // the end, after "ligne 60¶"
  EXPECT_EQ(TrimRight(SnapshotOf(p, "p4").Text(2, 10, 78)), "");
  EXPECT_EQ(cursor("p4"), "2,5");     // "ligne 57"
  EXPECT_EQ(top("end"), "ligne 55");  // no page beyond: the cursor goes to the end
  EXPECT_EQ(cursor("end"), "2,9");
  EXPECT_EQ(cursor("topline"), "2,3");  // first PgUp: to the start of the top line
  EXPECT_EQ(top("topline"), "ligne 55");
  EXPECT_EQ(top("up"), "ligne 37");
  EXPECT_EQ(cursor("up"), "2,3");
  EXPECT_EQ(top("last"), "ligne 44");  // the last page: the end mark on the last row
  EXPECT_EQ(cursor("last"), "2,20");
  EXPECT_EQ(top("first"), "ligne 01");
  EXPECT_EQ(cursor("first"), "2,3");
}

TEST(TextEntry, PageMarksMakePages) {
  ScriptedPlatform p(Script::Parse(
      "snap:one PgDn snap:two PgDn snap:three PgUp snap:back PgUp snap:front Down snap:down Esc"));
  const EditRun run = RunEdit(p, {.text = T("un♀deux♀trois"), .area = {3, 2, 18, 78}});
  ASSERT_TRUE(run.returned) << p.Report();
  auto rows = [&](const char* label) {
    return AreaRows(SnapshotOf(p, label), EditArea{3, 2, 18, 78});
  };
  // The row behind a page mark is filled to the width of 78: "un♀" takes 3 places and leaves 75,
  // "deux♀" takes 5 and leaves 73.
  const std::string underline(75, '_');
  EXPECT_EQ(rows("one"), std::vector<std::string>{"un♀" + underline});
  EXPECT_EQ(rows("two"), std::vector<std::string>{"deux♀" + std::string(73, '_')});
  EXPECT_EQ(rows("three"), std::vector<std::string>{"trois♦"});
  EXPECT_EQ(rows("back"), rows("two"));  // up to the previous page, not past it
  EXPECT_EQ(rows("front"), rows("one"));
  EXPECT_EQ(rows("down"), rows("two"));  // moving down below a page mark turns the page
}

TEST(TextEntry, F2ShowsTheSavedScreenWhenAllowed) {
  // The same keys run with and without permission. With it, F2 shows the saved screen and Enter
  // only ends the review. Without it, F2 does nothing and Enter is an ordinary key, which puts a
  // paragraph mark before "abc".
  for (const bool review : {true, false}) {
    SCOPED_TRACE(review);
    ScriptedPlatform p(Script::Parse("F2 snap:review Enter snap:back Esc"));
    EditRun run;
    RunScene<EditorContext>(p, {}, [&](EditorContext& ctx) {
      // The words are written, saved and then cleared from the live screen before the edit starts,
      // so a snapshot that contains them can only show the saved copy.
      WriteAt(ctx, 5, 10, "TEXTE SAUVE");
      SaveTextScreen(ctx);
      ClrScr(ctx);
      SetText(ctx, "abc", true);
      EditText(ctx, kSmall, "", 100, run.modified, review);
      run.text = ctx.editor.entry.text;
      run.returned = true;
    });
    ASSERT_TRUE(run.returned) << p.Report();
    EXPECT_EQ(SnapshotOf(p, "review").Contains("TEXTE SAUVE"), review);
    EXPECT_FALSE(SnapshotOf(p, "back").Contains("TEXTE SAUVE"));
    // The key that ended the review never reached the text.
    EXPECT_EQ(run.text, review ? T("abc¶") : T("¶abc¶"));
  }
}

// Each result lists the indexes where display lines begin, starting with 0 even for an empty text.
// In "le petit chat" the tenth place falls on the "c"; the last blank before it is at index 8, so
// the next line starts at 9.
TEST(DisplayLines, Starts) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t width;
    std::vector<std::size_t> starts;
  };
  // In the last case ten blanks precede "xyz" and the width is 5. Each line ends at the first
  // blank of its run, so the start advances by one until index 8, from where two blanks and "xyz"
  // fit exactly.
  const Case cases[] = {
      {"empty", "", 10, {0}},
      {"fits", "abc", 10, {0}},
      {"exactly the width", "abcdefghij", 10, {0}},
      {"wrap after the last blank", "le petit chat", 10, {0, 9}},
      {"the first blank of a run ends the line", "le petit  chat", 10, {0, 9}},
      {"a long word is cut at the width", "abcdefghijklmno", 10, {0, 10}},
      {"paragraph mark", T("ab¶cd"), 10, {0, 3}},
      {"page mark", T("ab♀cd"), 10, {0, 3}},
      {"a mark within the width wins over the blanks", T("a b c¶d e f g h"), 10, {0, 6}},
      {"a run of blanks longer than the width: one blank a line",
       "          xyz",
       5,
       {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DisplayLineStarts(c.text, c.width), c.starts);
  }
}

// Unlike display lines, the lines taken here lose their paragraph mark and the blank at which they
// were cut. A page mark is kept, so the reader can still see where a page ends.
TEST(TakeTextLine, CutsTheTextIntoLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string a76(76, 'a'), x100(100, 'x');
  std::string words;  // "mot01 mot02 ... mot20" and a paragraph mark
  // Each word is five characters, written with two digits. Thirteen words with twelve blanks make
  // 77 characters; a fourteenth would make 83, over the limit of 78, so the second line starts at
  // "mot14".
  for (int n = 1; n <= 20; ++n)
    words += (n > 1 ? " mot" : "mot") + std::to_string(n / 10) + std::to_string(n % 10);
  words += kParagraphMark;
  const Case cases[] = {
      {"nothing: at once the end", "", {}},
      {"paragraph marks are dropped", T("ab¶¶cd¶"), {"ab", "", "cd"}},
      {"a page mark stays at the end of its line", T("ab♀cd¶"), {T("ab♀"), "cd"}},
      {"a word longer than 78 is cut at 78",
       x100 + kParagraphMark,
       {std::string(78, 'x'), std::string(22, 'x')}},
      {"two blanks at the cut: the next line starts with the second",
       a76 + "  bcd" + kParagraphMark,
       {a76, " bcd"}},
      {"blank-separated words in lines of at most 78",
       words,
       {"mot01 mot02 mot03 mot04 mot05 mot06 mot07 mot08 mot09 mot10 mot11 mot12 mot13",
        "mot14 mot15 mot16 mot17 mot18 mot19 mot20"}},
      {"the rest of a text without a final mark", "fin", {"fin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform p{Script()};
    std::vector<std::string> lines;
    std::string end;
    RunScene<EditorContext>(p, {}, [&](EditorContext& ctx) {
      SetText(ctx, c.text, true);
      // The first call passes true to begin at the start of the text; the calls in the loop pass
      // false to go on from where the last one stopped.
      std::string line = TakeTextLine(ctx, 78, true);
      // The end is reported as the single character 4. TextUsedUp is asked as well, so that a line
      // holding just that character is not taken for the end. The limit of 100 stops the loop if
      // the end is never reported.
      while (!(line == "\x04" && TextUsedUp(ctx)) && lines.size() < 100) {
        lines.push_back(line);
        line = TakeTextLine(ctx, 78, false);
      }
      end = line;
    });
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(end, "\x04");
    for (const std::string& l : lines) EXPECT_LE(l.size(), 78u);
  }
}

// The last argument of SetText chooses between replacing and appending. A finished text keeps
// answering with the end character until a call with true starts it over.
TEST(TakeTextLine, SetTextAppendsOrReplaces) {
  ScriptedPlatform p{Script()};
  RunScene<EditorContext>(p, {}, [&](EditorContext& ctx) {
    SetText(ctx, "un", true);
    SetText(ctx, " deux", false);
    EXPECT_EQ(ctx.editor.entry.text, "un deux");
    SetText(ctx, "trois", true);
    EXPECT_EQ(TakeTextLine(ctx, 78, true), "trois");
    EXPECT_EQ(TakeTextLine(ctx, 78, false), "\x04");
    EXPECT_EQ(TakeTextLine(ctx, 78, true), "trois");  // from the start again
  });
}

// What each key means to the text entry, and the command it runs there.
TEST(EditKey, WhatKeysMean) {
  using Step = void (EditSession::*)();
  // These two build the expected translations, so a table row states just what matters: the
  // character typed, or the key together with whether Shift counts.
  auto ch = [](char c) { return EditKey{.kind = EditKey::Kind::Character, .ch = c}; };
  auto cmd = [](int key, bool shifted = false) {
    return EditKey{.kind = EditKey::Kind::Command, .key = key, .shifted = shifted};
  };
  // A default EditKey stands for a key that means nothing here, such as a character that is not
  // among the accepted ones. That differs from an unknown command key, which is still passed on as
  // a command.
  const EditKey none;
  struct Case {
    const char* name;
    int key;
    uint8_t shift;
    EditKey want;
    // Says whether FindEditCommand must know the key. F1 and Ctrl-A translate into commands but
    // are not found there.
    bool taken = false;  // a command of the text entry
    // Null with taken set means that the key is known but has no step to run, as for Escape and
    // Shift-Enter.
    Step step = nullptr;
    std::string accepted = DefaultAcceptedCharacters();
  };
  // Plain codes and extended ones must not be mixed: 130 by itself is é in code page 850, while
  // ExtendedKey(130) is Alt-minus and types ». An Alt letter also has to be among the accepted
  // characters, so Alt-E gives nothing when the set is "abc".
  const Case cases[] = {
      {"a letter", 'a', 0, ch('a')},
      {"é is in the default set", 130, 0, ch('\x82')},
      {"~ is not", '~', 0, none},
      {"the dollar sign is a character", '$', 0, ch('$')},
      {"a letter not accepted", 'a', 0, none, false, nullptr, "bc"},
      {"Enter", 13, 0, cmd(key::kEnter), true, &EditSession::NewParagraph},
      {"Shift-Enter is taken and does nothing", 13, kLeftShift, cmd(key::kEnter, true), true},
      {"Escape ends the edit", 27, 0, cmd(key::kEsc), true},
      {"Backspace", 8, 0, cmd(key::kBackspace), true, &EditSession::Backspace},
      {"Tab", 9, 0, cmd(key::kTab), true, &EditSession::TabRight},
      {"Ctrl-A is not a command", 1, 0, cmd(1)},
      {"the blank is a character", ' ', 0, ch(' ')},
      {"Ins", key::kIns, 0, cmd(key::kIns), true, &EditSession::ToggleInsert},
      {"Shift-Ins", key::kIns, kRightShift, cmd(key::kIns, true), true, &EditSession::Paste},
      {"Del", key::kDel, 0, cmd(key::kDel), true, &EditSession::Delete},
      {"Shift-Del", key::kDel, kLeftShift, cmd(key::kDel, true), true, &EditSession::Cut},
      {"Shift with another key changes nothing", key::kHome, kLeftShift, cmd(key::kHome, true),
       true, &EditSession::LineStart},
      {"Up", key::kUp, 0, cmd(key::kUp), true, &EditSession::Up},
      {"Left", key::kLeft, 0, cmd(key::kLeft), true, &EditSession::Left},
      {"Ctrl-Left", key::kCtrlLeft, 0, cmd(key::kCtrlLeft), true, &EditSession::WordLeft},
      {"Ctrl-End", key::kCtrlEnd, 0, cmd(key::kCtrlEnd), true, &EditSession::TextEnd},
      {"Shift-Tab", key::kShiftTab, 0, cmd(key::kShiftTab), true, &EditSession::TabLeft},
      {"F2 is a command", key::kF2, 0, cmd(key::kF2), true, &EditSession::Review},
      {"F1 is not", key::kF1, 0, cmd(key::kF1)},
      {"an unnamed scan code", ExtendedKey(150), 0, cmd(ExtendedKey(150))},
      {"Alt-E types é", ExtendedKey(18), 0, ch('\x82')},
      {"Alt-E without é accepted", ExtendedKey(18), 0, none, false, nullptr, "abc"},
      {"Alt-5 types «", ExtendedKey(124), 0, ch('\xae')},
      {"Alt-minus types »", ExtendedKey(130), 0, ch('\xaf')},
      {"Alt-Q is no command here", ExtendedKey(16), 0, cmd(ExtendedKey(16))},
      {"Alt-Shift-E types É", ExtendedKey(18), kAlt | kLeftShift, ch('\x90')},
      {"Alt-Shift-C types Ç", ExtendedKey(46), kAlt | kRightShift, ch('\x80')},
      {"Alt-C alone types nothing", ExtendedKey(46), kAlt, cmd(ExtendedKey(46))},
      {"Alt-Shift-N types ñ as Alt-N does", ExtendedKey(49), kAlt | kLeftShift, ch('\xa4')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EditKeyOf(c.key, c.shift, c.accepted), c.want);
    // Only commands are looked up. A character or an ignored key counts as not found, which agrees
    // with taken being false in those rows.
    const EditCommand* found = c.want.kind == EditKey::Kind::Command
                                   ? FindEditCommand(c.want.key, c.want.shifted)
                                   : nullptr;
    EXPECT_EQ(found != nullptr, c.taken);
    if (found) {
      // Compares pointers to member functions. Both may be null, which is how the keys without a
      // step are matched.
      EXPECT_TRUE(found->step == c.step);
    }
  }
}

// Checks samples from both sides of the limit, not the whole set. The letters and signs are
// written in UTF-8 and converted, since the set holds code page 850 bytes.
TEST(EditKey, TheDefaultSetOfCharacters) {
  const std::string& set = DefaultAcceptedCharacters();
  for (const char* s : {"z", "Z", "0", "ç", "ñ", "É", "Ç", "È", "À", "Ê", "Ø",
                        "æ", "«", "}", "%", "@", "£", "µ", "²", "³", "°"})
    EXPECT_NE(set.find(Cp(s)), std::string::npos) << s;
  for (int code : {176, 200, 223, 249, 250, 254}) EXPECT_NE(set.find(char(code)), set.npos);
  // Searching for a single char makes 0 an ordinary value to look for, so the set must not contain
  // a null byte either.
  for (int code : {0, 4, 7, 12, 13, 20, 27, 127, 158, 241})
    EXPECT_EQ(set.find(char(code)), set.npos);
}

}  // namespace
}  // namespace ombi
