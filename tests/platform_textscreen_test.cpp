/*
 * Writes into a TextScreen and reads its cells back, to pin down how output, clearing and colours
 * behave inside a window. The window bounds where text wraps and scrolls and what the clear calls
 * blank. Window, PutCell and GetCell count from 1 on the whole screen, whereas GotoXY, WhereX and
 * WhereY count from 1 inside the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/platform/TextScreen.h"

namespace ombi {
namespace {

std::string Row(const TextScreen& s, int row, int from = 1, int to = kScreenCols) {
  std::string r;
  for (int c = from; c <= to; ++c) r += static_cast<char>(s.GetCell(c, row).ch);
  return r;
}

TEST(TextScreen, WrapsAtTheWindowsRightEdge) {
  TextScreen s;
  s.Window(10, 5, 14, 8);  // five columns wide
  s.Write("abcdefg");
  // Columns 9 and 15 lie just outside the window, so a letter spilling over either edge would show
  // here.
  EXPECT_EQ(Row(s, 5, 9, 15), " abcde ");
  EXPECT_EQ(Row(s, 6, 9, 15), " fg    ");
  EXPECT_EQ(s.WhereX(), 3);
  EXPECT_EQ(s.WhereY(), 2);
  EXPECT_EQ(s.CursorCol(), 12);
  EXPECT_EQ(s.CursorRow(), 6);
}

TEST(TextScreen, ScrollsAtTheWindowsBottomOnly) {
  TextScreen s;
  s.PutCell(10, 4, Cell{'^', 0x07});  // just above the window
  s.PutCell(12, 9, Cell{'v', 0x07});  // just below it
  s.PutCell(15, 6, Cell{'>', 0x07});  // right of it
  s.Window(10, 5, 14, 7);
  s.SetAttr(0x1E);
  // Four lines go into three rows: the third LF comes on the bottom row and scrolls "one" away.
  s.Write("one\r\ntwo\r\nsix\r\nfour");
  EXPECT_EQ(Row(s, 5, 10, 14), "two  ");
  EXPECT_EQ(Row(s, 6, 10, 14), "six  ");
  EXPECT_EQ(Row(s, 7, 10, 14), "four ");
  EXPECT_EQ(s.GetCell(14, 7).attr, 0x1E);  // the new row takes the current attribute
  EXPECT_EQ(s.GetCell(10, 4).ch, '^');
  EXPECT_EQ(s.GetCell(12, 9).ch, 'v');
  EXPECT_EQ(s.GetCell(15, 6).ch, '>');
  EXPECT_EQ(s.WhereY(), 3);
}

TEST(TextScreen, WritingTheLastCellScrolls) {
  TextScreen s;
  s.Window(1, 1, 3, 2);
  s.Write("abcdef");
  // The sixth letter fills the window's last cell and the wrap scrolls it.
  EXPECT_EQ(Row(s, 1, 1, 3), "def");
  EXPECT_EQ(Row(s, 2, 1, 3), "   ");
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 2);
}

TEST(TextScreen, CrLfBsBel) {
  TextScreen s;
  int bells = 0;
  s.SetBellHandler([&] { ++bells; });
  s.Window(5, 5, 20, 10);
  s.Write("abc\rX");
  EXPECT_EQ(Row(s, 5, 5, 7), "Xbc");
  s.Write("\n");  // LF keeps the column
  EXPECT_EQ(s.WhereX(), 2);
  EXPECT_EQ(s.WhereY(), 2);
  // From column 2 the first BS moves to column 1 and the second does nothing, so Y lands on screen
  // column 5.
  s.Write("\b\bY");  // BS stops at the window's left edge
  EXPECT_EQ(s.GetCell(5, 6).ch, 'Y');
  s.Write("\a\a");
  EXPECT_EQ(bells, 2);
  EXPECT_EQ(s.WhereX(), 2);
  // The length is passed because a plain C string would end at the NUL.
  s.Write(std::string("\x01\x14\x7f\x00", 4));  // every other byte is a glyph
  EXPECT_EQ(s.GetCell(6, 6).ch, 1);
  EXPECT_EQ(s.GetCell(7, 6).ch, 20);
  EXPECT_EQ(s.GetCell(8, 6).ch, 127);
  EXPECT_EQ(s.GetCell(9, 6).ch, 0);
}

TEST(TextScreen, ClrEolStopsAtTheWindowsEdge) {
  TextScreen s;
  for (int c = 1; c <= kScreenCols; ++c) s.PutCell(c, 3, Cell{'#', 0x07});
  s.Window(10, 3, 20, 5);
  s.SetAttr(0x4F);
  // This is screen column 13, so columns 13 to 20 go blank and 12 and 21 keep their #.
  s.GotoXY(4, 1);
  s.ClrEol();
  EXPECT_EQ(Row(s, 3, 9, 21), "####        #");
  EXPECT_EQ(s.GetCell(13, 3).attr, 0x4F);
  EXPECT_EQ(s.GetCell(12, 3).attr, 0x07);
  EXPECT_EQ(s.WhereX(), 4);  // the cursor stays
}

TEST(TextScreen, ClrScrClearsTheWindowOnly) {
  TextScreen s;
  s.Write("outside");
  s.Window(2, 2, 4, 3);
  s.SetAttr(0x70);
  s.Write("xy");
  s.ClrScr();
  EXPECT_EQ(Row(s, 1, 1, 7), "outside");
  EXPECT_EQ(Row(s, 2, 1, 5), "     ");
  EXPECT_EQ(s.GetCell(2, 2).attr, 0x70);
  EXPECT_EQ(s.GetCell(5, 2).attr, 0x07);
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
}

TEST(TextScreen, BadWindowAndPositionsAreIgnored) {
  TextScreen s;
  s.Window(5, 5, 10, 10);
  // Left 0, left beyond right, right beyond column 80: each call is refused whole and the first
  // window stays.
  s.Window(0, 1, 10, 10);
  s.Window(20, 1, 10, 10);
  s.Window(1, 1, 81, 25);
  EXPECT_EQ(s.WindowLeft(), 5);
  EXPECT_EQ(s.WindowRight(), 10);
  s.GotoXY(3, 2);
  s.GotoXY(7, 1);  // outside the window
  EXPECT_EQ(s.WhereX(), 3);
  EXPECT_EQ(s.WhereY(), 2);
}

TEST(TextScreen, ColoursAndBlink) {
  TextScreen s;
  s.SetAttr(0x00);
  s.TextColor(14);
  s.TextBackground(1);
  EXPECT_EQ(s.Attr(), 0x1E);
  // 16 becomes the blink bit and the background stays: 0x80 + 0x10 + 0x04 = 0x94.
  s.TextColor(16 + 4);  // blinking red
  EXPECT_EQ(s.Attr(), 0x94);
  s.TextBackground(15);  // background keeps three bits
  EXPECT_EQ(s.Attr(), 0xF4);
}

}  // namespace
}  // namespace ombi
