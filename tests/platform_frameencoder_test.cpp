// The terminal's output encoder on its own: cells in, bytes out, checked
// against exact bytes and against a model terminal that applies them.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "shared/platform/Cp850.h"
#include "shared/platform/FrameEncoder.h"
#include "tests/terminal_model.h"

namespace ombi {
namespace {

using termmodel::TerminalModel;

// The view of a terminal that shows the screen already, colours and cursor
// as given (-1 when not known).
TerminalView Showing(const TextScreen& s, int col = -1, int row = -1, int attr = -1) {
  TerminalView v;
  v.cells = s.Cells();
  // With a valid view EncodeFrame sends only differences; a default one gets a clear and a whole
  // frame.
  v.valid = true;
  v.col = col;
  v.row = row;
  v.attr = attr;
  // The cursor counts as hidden already, which matches Blue's shape, so the table's expected bytes
  // hold no cursor sequence.
  v.cursorShown = 0;
  return v;
}

void Blue(TextScreen& s) {
  s.SetShape({0x20, 0});
  // Must come before ClrScr, which fills the cells with the current colours: text 7 on background
  // 1, sent as 37;44.
  s.SetAttr(0x17);
  s.ClrScr();
}

struct ChangeCase {
  const char* name;
  std::function<void(TextScreen&)> change;
  int col, row, attr;  // the terminal's cursor and colours before
  std::string want;
};

TEST(FrameEncoder, ChangedCellsTable) {
  const std::string symbols = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂";
  const ChangeCase cases[] = {
      {"unchanged frame", [](TextScreen&) {}, 5, 5, 0x17, ""},
      {"unchanged, nothing known", [](TextScreen&) {}, -1, -1, -1, ""},
      {"one cell, same colours",
       [](TextScreen& s) {
         s.PutCell(40, 12, Cell{'x', 0x17});
       },
       -1, -1, 0x17, "\x1b[12;40Hx"},
      {"one cell, colours not known",
       [](TextScreen& s) {
         // With nothing known to build on, the colours start with a reset (0) and are given in
         // full.
         s.PutCell(40, 12, Cell{'x', 0x17});
       },
       -1, -1, -1, "\x1b[12;40H\x1b[0;37;44mx"},
      {"a colour change sends only what changed",
       [](TextScreen& s) {
         // The PC's red is 4 and the terminal's is 1, hence 41; the text colour 7 is unchanged and
         // left out.
         s.PutCell(40, 12, Cell{'x', 0x47});
       },
       -1, -1, 0x17, "\x1b[12;40H\x1b[41mx"},
      {"text colour and blink",
       [](TextScreen& s) {
         // 0x9E is blink (0x80), background 1 as before and text 14, bright yellow: 93;5. The
         // cursor is already there, so no move is sent.
         s.PutCell(1, 1, Cell{'x', 0x9E});
       },
       1, 1, 0x17, "\x1b[93;5mx"},
      {"the same cell written again",
       [](TextScreen& s) {
         s.PutCell(3, 2, Cell{' ', 0x17});
       },
       -1, -1, 0x17, ""},
      {"a blank in other text colours looks the same",
       [](TextScreen& s) {
         s.PutCell(3, 2, Cell{' ', 0x1F});
       },
       -1, -1, 0x17, ""},
      {"a blank changes only the background",
       [](TextScreen& s) {
         // After the "a" the cursor is at column 4 of row 2; line feed and backspace reach column
         // 3 of row 3 in two bytes. The blank's text colour E is not sent.
         s.PutCell(3, 2, Cell{'a', 0x17});
         s.PutCell(3, 3, Cell{' ', 0x4E});
       },
       -1, -1, 0x1F, "\x1b[2;3H\x1b[37ma\n\b\x1b[41m "},
      {"the pressed corner ╖",
       [](TextScreen& s) {
         // Writing the blank of column 1 again takes one byte, less than any escape sequence for
         // the move.
         s.PutCell(2, 1, Cell{kGlyphDownDoubleLeftSingle, 0x17});
       },
       1, 1, 0x17, " ╖"},
      {"the raised corner ╙",
       [](TextScreen& s) {
         s.PutCell(1, 2, Cell{kGlyphUpDoubleRightSingle, 0x17});
       },
       1, 1, 0x17, "\n╙"},
      {"the PC's symbols 1 to 31 and 127",
       [](TextScreen& s) {
         for (int c = 0; c < 31; ++c)
           s.PutCell(1 + c, 5, Cell{static_cast<GlyphCode>(c + 1), 0x17});
         s.PutCell(32, 5, Cell{127, 0x17});
       },
       -1, -1, 0x17, "\x1b[5H" + symbols},
      {"next row, first column",
       [](TextScreen& s) {
         s.PutCell(1, 8, Cell{'y', 0x17});
       },
       50, 7, 0x17, "\r\ny"},
      {"a few cells on: the ones between written again",
       [](TextScreen& s) {
         // Column 11 lies between the two and is unchanged, but sending its blank is shorter than
         // a move.
         s.PutCell(10, 3, Cell{'a', 0x17});
         s.PutCell(12, 3, Cell{'b', 0x17});
       },
       -1, -1, 0x17, "\x1b[3;10Ha b"},
      {"far on along the row",
       [](TextScreen& s) {
         // The row is already right, so the column alone is given.
         s.PutCell(60, 3, Cell{'c', 0x17});
       },
       10, 3, 0x17, "\x1b[60Gc"},
      {"back along the row",
       [](TextScreen& s) {
         s.PutCell(9, 3, Cell{'d', 0x17});
       },
       10, 3, 0x17, "\bd"},
      {"a long run of blanks is erased",
       [](TextScreen& s) {
         // The erase fills with the current background, so 47 goes first; the text colour 0 would
         // not show and is not sent.
         for (int c = 1; c <= 80; ++c) s.PutCell(c, 4, Cell{' ', 0x70});
       },
       -1, -1, 0x17, "\x1b[4H\x1b[47m\x1b[80X"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextScreen s;
    Blue(s);
    // The view is taken before the change, so the change is all that differs between it and the
    // screen.
    TerminalView v = Showing(s, c.col, c.row, c.attr);
    c.change(s);
    const EncodedFrame e = EncodeFrame(s, TerminalLayout{}, v);
    EXPECT_EQ(e.bytes, c.want);
    // What the terminal then shows is the screen.
    TextScreen before;
    Blue(before);
    TerminalModel m(80, 25);
    // This view starts out knowing nothing: the first call draws the blue screen whole and brings
    // the view up to date, so the second sends only the change.
    TerminalView all;
    m.Apply(EncodeFrame(before, TerminalLayout{}, all).bytes);
    m.Apply(EncodeFrame(s, TerminalLayout{}, all).bytes);
    EXPECT_EQ(m.Differs(s.Cells()), "");
  }
}

TEST(FrameEncoder, AFullFrameIsAClearThenWhatItDoesNotShow) {
  TextScreen s;
  Blue(s);
  s.GotoXY(3, 2);
  s.Write(Cp("Mémoire"));
  s.SetAttr(0x70);
  s.GotoXY(1, 25);
  s.Write("Fin");
  TerminalView v;
  const EncodedFrame e = EncodeFrame(s, TerminalLayout{}, v);
  // The colours come before the clear because the clear fills the screen with the current
  // background.
  EXPECT_EQ(e.bytes, "\x1b[0;37;44m\x1b[2J\x1b[2;3HMémoire\x1b[25H\x1b[30;47mFin\x1b[?25l");
  // Seven letters and three: é is one cell though it takes two bytes in UTF-8.
  EXPECT_EQ(e.cellsSent, 10);
  EXPECT_TRUE(v.valid);
  // The same frame again costs nothing.
  EXPECT_EQ(EncodeFrame(s, TerminalLayout{}, v).bytes, "");
}

TEST(FrameEncoder, AFullFrameSendsNoBlankTheClearShows) {
  // Blanks in the main colours, in other text colours and code 0: all shown
  // by the clear. Only the letters and the blanks in grey are sent.
  TextScreen s;
  Blue(s);
  s.PutCell(10, 10, Cell{0, 0x17});
  s.PutCell(11, 10, Cell{' ', 0x1E});
  s.PutCell(12, 10, Cell{'k', 0x17});
  for (int c = 20; c < 24; ++c) s.PutCell(c, 12, Cell{' ', 0x70});
  TerminalView v;
  const EncodedFrame e = EncodeFrame(s, TerminalLayout{}, v);
  // The "k" and the four grey blanks. So short a run goes out as spaces, since an erase sequence
  // would take four bytes as well.
  EXPECT_EQ(e.cellsSent, 5);
  EXPECT_EQ(e.bytes, "\x1b[0;37;44m\x1b[2J\x1b[10;12Hk\x1b[12;20H\x1b[47m    \x1b[?25l");
}

TEST(FrameEncoder, TheCursorShapeAndPlace) {
  TextScreen s;
  Blue(s);
  TerminalView v = Showing(s, 1, 1, 0x17);
  v.cursorShown = 0;
  s.Window(2, 3, 79, 21);
  // Places count from the window's corner: column 2 + 5 - 1 = 6, row 3 + 2 - 1 = 4, sent as
  // row;column.
  s.GotoXY(5, 2);
  s.SetShape({6, 7});
  EXPECT_EQ(EncodeFrame(s, TerminalLayout{}, v).bytes, "\x1b[4;6H\x1b[3 q\x1b[?25h");
  // The cursor stays shown and in place, so only its shape is sent: 1 is a blinking block, 3 a
  // blinking underline.
  s.SetShape({1, 7});
  EXPECT_EQ(EncodeFrame(s, TerminalLayout{}, v).bytes, "\x1b[1 q");
  s.SetShape({0x20, 0});
  EXPECT_EQ(EncodeFrame(s, TerminalLayout{}, v).bytes, "\x1b[?25l");
  EXPECT_EQ(EncodeFrame(s, TerminalLayout{}, v).bytes, "");
}

TEST(FrameEncoder, ALargerTerminalKeepsItsColoursAroundTheScreen) {
  TextScreen s;
  Blue(s);
  s.Write("A");
  TerminalLayout layout;
  layout.cols = 100;
  layout.rows = 31;
  // The screen then covers columns 11 to 90 and rows 4 to 28. The cells checked below lie just
  // outside its edges, where the background must stay the terminal's own (-1), and in its last
  // corner.
  layout.offCol = 10;
  layout.offRow = 3;
  TerminalView v;
  const EncodedFrame e = EncodeFrame(s, layout, v);
  TerminalModel m(100, 31);
  m.Apply(e.bytes);
  EXPECT_EQ(m.Differs(s.Cells(), 10, 3), "");
  EXPECT_EQ(m.At(11, 4).ch, U'A');
  EXPECT_EQ(m.At(10, 4).bg, -1);
  EXPECT_EQ(m.At(91, 28).bg, -1);
  EXPECT_EQ(m.At(11, 3).bg, -1);
  EXPECT_EQ(m.At(90, 28).bg, 1);
}

TEST(FrameEncoder, TheNoticeOfASmallTerminal) {
  TerminalLayout layout;
  layout.cols = 60;
  layout.rows = 20;
  TerminalView v = Showing(TextScreen{}, 3, 3, 0x17);
  const std::string bytes = EncodeSmallNotice(layout, v);
  // The text is 29 characters wide: (60 - 29) / 2 = 15 columns before it, so it starts at 16.
  // Counting UTF-8 bytes would give 31 and shift it.
  EXPECT_EQ(bytes, "\x1b[0m\x1b[?25l\x1b[2J\x1b[10;16HAgrandir la fenêtre à 80 x 25");
  // The notice has wiped the screen, so the next frame must be drawn whole.
  EXPECT_FALSE(v.valid);
  EXPECT_EQ(v.col, -1);
}

// Random screens and random changes, in both colour modes and on terminals of
// the screen's size and larger: the model terminal always ends up showing the
// screen, and a frame sent again costs nothing.
TEST(FrameEncoder, AnyChangeShowsRightOnTheModelTerminal) {
  // The fixed seed gives the same rounds on each run, so a failing round can be repeated.
  std::mt19937 rng(1234);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const uint8_t attrs[] = {0x17, 0x1F, 0x70, 0x3F, 0x9C, 0x1B, 0x07, 0x4E};
  for (int layoutCase = 0; layoutCase < 4; ++layoutCase) {
    TerminalLayout layout;
    layout.trueColour = layoutCase % 2 == 1;
    if (layoutCase >= 2) {
      // Cases 2 and 3 are 83 and 84 columns wide with the screen 1 and 2 columns in, so the
      // margins differ from side to side.
      layout.cols = 81 + layoutCase;
      layout.rows = 27;
      layout.offCol = layoutCase - 1;
      layout.offRow = 1;
    }
    TerminalModel m(layout.cols, layout.rows);
    // View, model and screen live through all 300 rounds, so a view that drifts from what the
    // terminal shows is caught in a later frame.
    TerminalView v;
    TextScreen s;
    for (int round = 0; round < 300; ++round) {
      SCOPED_TRACE(round);
      const int kind = pick(6);
      s.SetAttr(attrs[pick(8)]);
      if (kind == 0) {
        // Left is at most 40 and right at least 41, top at most 12 and bottom at least 13, so the
        // window is never turned inside out.
        s.Window(1 + pick(40), 1 + pick(12), 41 + pick(40), 13 + pick(13));
        s.ClrScr();
        // Back to the full screen, because GotoXY in later rounds counts from the window.
        s.Window(1, 1, 80, 25);
      } else if (kind == 1) {
        for (int k = 0; k < 1 + pick(30); ++k)
          s.PutCell(1 + pick(80), 1 + pick(25),
                    Cell{static_cast<GlyphCode>(pick(kGlyphCount)), attrs[pick(8)]});
      } else if (kind == 2) {
        s.GotoXY(1 + pick(80), 1 + pick(25));
        s.Write(Cp("Le petit chat est mort. Élève à l'école ╔═╗"));
      } else if (kind == 3) {
        s.GotoXY(1 + pick(80), 1 + pick(25));
        s.SetShape(pick(2) ? CursorShape{6, 7} : CursorShape{1, 7});
      } else if (kind == 4) {
        s.SetShape({0x20, 0});
      } else if (pick(4) == 0) {
        v.Forget();  // a resize or a resume: the next frame is drawn whole
      }
      m.Apply(EncodeFrame(s, layout, v).bytes);
      ASSERT_EQ(m.Differs(s.Cells(), layout.offCol, layout.offRow), "");
      // A hidden cursor may be left anywhere, so its place is checked only while it shows.
      if (!s.Shape().Hidden()) {
        EXPECT_EQ(m.Col(), layout.offCol + s.CursorCol());
        EXPECT_EQ(m.Row(), layout.offRow + s.CursorRow());
      }
      EXPECT_EQ(m.CursorShown(), !s.Shape().Hidden());
      ASSERT_EQ(EncodeFrame(s, layout, v).bytes, "");
    }
  }
}

}  // namespace
}  // namespace ombi
