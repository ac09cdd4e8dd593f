/*
 * Drives the key decoder with the bytes terminals send and compares what comes out: PC key bytes,
 * shift states and mouse reports. Feed returns what is complete and holds an unfinished sequence
 * for the next call; TimeOut then settles the rest, so a lone Esc becomes a key and a cut-short
 * sequence vanishes. Waiting bytes and held mouse buttons live in the decoder, so the tables start
 * a fresh one for each input. The Keys helper joins the bytes of key events in order and leaves
 * mouse events out.
 */
#include <gtest/gtest.h>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/KeyDecoder.h"
#include "shared/platform/TypedChars.h"

namespace ombi {
namespace {

// An extended key as the decoder gives it: a zero byte, then the scan code. The counted
// constructor keeps the zero, which would end a C string.
std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// The key bytes of everything decoded, the time-out applied at the end.
std::string Keys(KeyDecoder& d, std::string_view in, bool timeOut = true) {
  std::string s;
  auto take = [&](const std::vector<DecodedInput>& v) {
    for (const auto& e : v)
      if (e.kind == DecodedInput::Kind::Key) s += e.bytes;
  };
  // Feed goes first, since TimeOut settles what Feed left waiting; in the other order a final lone
  // Esc would be lost.
  take(d.Feed(in));
  if (timeOut) take(d.TimeOut());
  return s;
}

struct Case {
  const char* name;
  std::string in;
  // A std::string because Ext puts a zero byte in it, where a char pointer would seem to end.
  std::string want;
};

TEST(KeyDecoder, Table) {
  // Some literals are split because a hex escape swallows any hex digit that follows: \xac and b
  // would be read as one longer escape. Unknown or broken sequences give no key, but the key after
  // them must survive, so Esc [99~x gives x.
  const Case cases[] = {
      {"plain text", "abc", "abc"},
      {"e acute is 130", "\xc3\xa9", "\x82"},
      {"a grave, c cedilla", "\xc3\xa0\xc3\xa7", "\x85\x87"},
      {"euro sign is dropped",
       "a\xe2\x82\xac"
       "b",
       "ab"},
      {"typographic apostrophe",
       "l\xe2\x80\x99"
       "eau",
       "l'eau"},
      {"typographic quotes", "\xe2\x80\x9cx\xe2\x80\x9d\xe2\x80\x9e", "\"x\"\""},
      {"no-break space",
       "a\xc2\xa0"
       "b",
       "a b"},
      {"emoji is dropped", "\xf0\x9f\x98\x80z", "z"},
      {"broken UTF-8 keeps the next key", "\xc3x", "x"},
      {"stray continuation byte", "\x80y", "y"},
      {"enter", "\r", "\r"},
      {"backspace 127", "\x7f", "\b"},
      {"backspace 8", "\b", "\b"},
      {"tab", "\t", "\t"},
      {"ctrl+c is a key", "\x03", "\x03"},
      {"esc alone", "\x1b", "\x1b"},
      {"esc esc", "\x1b\x1b", "\x1b\x1b"},
      {"up csi", "\x1b[A", Ext(72)},
      {"down csi", "\x1b[B", Ext(80)},
      {"right csi", "\x1b[C", Ext(77)},
      {"left csi", "\x1b[D", Ext(75)},
      {"up ss3", "\x1bOA", Ext(72)},
      {"left ss3", "\x1bOD", Ext(75)},
      {"home xterm", "\x1b[H", Ext(71)},
      {"end xterm", "\x1b[F", Ext(79)},
      {"home ss3", "\x1bOH", Ext(71)},
      {"end ss3", "\x1bOF", Ext(79)},
      {"home tmux/linux", "\x1b[1~", Ext(71)},
      {"end tmux/linux", "\x1b[4~", Ext(79)},
      {"home rxvt", "\x1b[7~", Ext(71)},
      {"end rxvt", "\x1b[8~", Ext(79)},
      {"ins", "\x1b[2~", Ext(82)},
      {"del", "\x1b[3~", Ext(83)},
      {"pgup", "\x1b[5~", Ext(73)},
      {"pgdn", "\x1b[6~", Ext(81)},
      {"f1 ss3", "\x1bOP", Ext(59)},
      {"f4 ss3", "\x1bOS", Ext(62)},
      {"f1 vt", "\x1b[11~", Ext(59)},
      {"f5", "\x1b[15~", Ext(63)},
      {"f6", "\x1b[17~", Ext(64)},
      {"f10", "\x1b[21~", Ext(68)},
      {"f11", "\x1b[23~", Ext(133)},
      {"f12", "\x1b[24~", Ext(134)},
      {"f1 linux console", "\x1b[[A", Ext(59)},
      {"f5 linux console", "\x1b[[E", Ext(63)},
      {"shift+tab", "\x1b[Z", Ext(15)},
      {"ctrl+left", "\x1b[1;5D", Ext(115)},
      {"ctrl+right", "\x1b[1;5C", Ext(116)},
      {"ctrl+home", "\x1b[1;5H", Ext(119)},
      {"ctrl+end", "\x1b[1;5F", Ext(117)},
      {"ctrl+pgup", "\x1b[5;5~", Ext(132)},
      {"ctrl+pgdn", "\x1b[6;5~", Ext(118)},
      {"ctrl+left rxvt", "\x1bOd", Ext(115)},
      {"ctrl+right rxvt", "\x1bOc", Ext(116)},
      {"shift+ins", "\x1b[2;2~", Ext(82)},
      {"shift+del", "\x1b[3;2~", Ext(83)},
      {"shift+f1", "\x1b[1;2P", Ext(84)},
      {"ctrl+f2", "\x1b[1;5Q", Ext(95)},
      {"alt+f10", "\x1b[21;3~", Ext(113)},
      {"shift+f12", "\x1b[24;2~", Ext(136)},
      {"alt+q", "\x1bq", Ext(16)},
      {"alt+m", "\x1bm", Ext(50)},
      {"alt+capital e",
       "\x1b"
       "E",
       Ext(18)},
      {"alt+1",
       "\x1b"
       "1",
       Ext(120)},
      {"alt+0",
       "\x1b"
       "0",
       Ext(129)},
      {"alt+minus", "\x1b-", Ext(130)},
      {"alt+equals", "\x1b=", Ext(131)},
      {"alt+capital o, after a wait", "\x1bO", Ext(24)},
      {"shift+enter kitty", "\x1b[13;2u", "\r"},
      {"shift+enter modifyOtherKeys", "\x1b[27;2;13~", "\r"},
      {"keypad enter", "\x1bOM", "\r"},
      {"keypad digit", "\x1bOq", "1"},
      {"unknown csi dropped", "\x1b[99~x", "x"},
      {"unknown final dropped", "\x1b[2$yq", "q"},
      {"focus report dropped", "\x1b[I\x1b[Oz", "z"},
      {"private reply dropped",
       "\x1b[?62;c"
       "a",
       "a"},
      {"alt with a sign dropped", "\x1b.k", "k"},
      {"sequence broken by esc", "\x1b[1;\x1b[A", Ext(72)},
      {"sequence broken by a control key", "\x1b[12\r", "\r"},
      {"cut-short sequence dropped", "\x1b[1;5", ""},
      {"over-long sequence dropped", "\x1b[" + std::string(60, '1') + "~q", "q"},
      {"keys around a sequence", "a\x1b[Ab", "a" + Ext(72) + "b"},
      {"mouse report is no key", "\x1b[<0;10;5Mk", "k"},
  };
  for (const Case& c : cases) {
    // A new decoder per case, so that bytes left waiting by one cannot join the next.
    KeyDecoder d;
    EXPECT_EQ(Keys(d, c.in), c.want) << c.name;
  }
}

// The final letters that CSI and SS3 share give the same keys after either,
// with a modifier too (Ctrl turns Left and Home into their own codes).
TEST(KeyDecoder, CsiAndSs3ShareTheirFinalLetters) {
  // Ctrl moves F1 to F4 up by 35 (59 becomes 94), while Up and Down keep 72 and 80.
  const struct {
    char final;
    int plain, withCtrl;
  } cases[] = {
      {'A', 72, 72},  {'B', 80, 80}, {'C', 77, 116}, {'D', 75, 115}, {'H', 71, 119},
      {'F', 79, 117}, {'P', 59, 94}, {'Q', 60, 95},  {'R', 61, 96},  {'S', 62, 97},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.final);
    const std::string f(1, c.final);
    for (const std::string& intro : {std::string("\x1b["), std::string("\x1bO")}) {
      KeyDecoder d;
      EXPECT_EQ(Keys(d, intro + f), Ext(c.plain)) << intro.substr(1);
    }
    KeyDecoder csi, ss3;
    // CSI puts the modifier second, after a 1, while SS3 takes it directly; 5 means Ctrl in both.
    EXPECT_EQ(Keys(csi, "\x1b[1;5" + f), Ext(c.withCtrl));
    EXPECT_EQ(Keys(ss3, "\x1bO5" + f), Ext(c.withCtrl));
  }
  KeyDecoder d;
  EXPECT_EQ(Keys(d, "\x1b[E\x1bOEz"), "z");  // a letter outside the table is no key
}

TEST(KeyDecoder, ByteByByteGivesTheSameKeys) {
  const std::string in = "z\xc3\xa9\x1b[1;5D\x1bOP\x1b[24~\x1bq\x1b[<0;3;4M\x1b[3;2~";
  KeyDecoder whole;
  const std::string want = Keys(whole, in);
  KeyDecoder split;
  std::string got;
  // There is no TimeOut in this loop: Feed alone must carry a half-read character or sequence from
  // one call to the next.
  for (char c : in)
    for (const auto& e : split.Feed(std::string_view(&c, 1)))
      if (e.kind == DecodedInput::Kind::Key) got += e.bytes;
  EXPECT_FALSE(split.Incomplete());
  EXPECT_EQ(got, want);
  // Spelled out as well, since the comparison above would pass if both decoders were wrong in the
  // same way. The mouse report adds nothing between Alt-Q (16) and Del (83).
  EXPECT_EQ(got, "z\x82" + Ext(115) + Ext(59) + Ext(134) + Ext(16) + Ext(83));
}

TEST(KeyDecoder, EscWaitsForTheTimeOut) {
  KeyDecoder d;
  // Nothing comes out yet, as Esc may be a key or the start of a sequence. TimeOut is the caller's
  // word that no more bytes are coming; the test gives it at once, without a real wait.
  EXPECT_TRUE(d.Feed("\x1b").empty());
  EXPECT_TRUE(d.Incomplete());
  const auto out = d.TimeOut();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].bytes, "\x1b");
  EXPECT_FALSE(d.Incomplete());
  // The rest of a sequence that arrives before the time-out makes it a key.
  EXPECT_TRUE(d.Feed("\x1b[").empty());
  const auto up = d.Feed("A");
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].bytes, Ext(72));
}

TEST(KeyDecoder, ShiftStateComesWithTheKey) {
  struct ShiftCase {
    std::string in;
    uint8_t shift;
  };
  // The modifier number is one more than the sum of Shift 1, Alt 2 and Ctrl 4: 6 leaves 5, so
  // Shift and Ctrl. Shift is reported as the left one.
  const ShiftCase cases[] = {
      {"\x1b[2;2~", kLeftShift},
      {"\x1b[3;2~", kLeftShift},
      {"\x1b[13;2u", kLeftShift},
      {"\x1b[1;5D", kCtrl},
      {"\x1b[Z", kLeftShift},
      {"\x1bq", kAlt},
      {"\x1b"
       "E",
       kAlt | kLeftShift},  // Alt+Shift+E as Esc and the capital
      {"\x1b[1;3A", kAlt},
      {"\x1b[1;6C", kLeftShift | kCtrl},
      {"\x1b[2~", 0},
      {"\r", 0},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    auto out = d.Feed(c.in);
    // The message leaves out the first byte, so a failure prints no raw Esc; for the lone Enter
    // that leaves an empty text.
    ASSERT_EQ(out.size(), 1u) << c.in.substr(1);
    EXPECT_EQ(out[0].shift, c.shift) << c.in.substr(1);
  }
}

TEST(KeyDecoder, SgrMouseReports) {
  KeyDecoder d;
  // Button 0 is left and 2 is right, 32 is added for a move, and the final M or m tells press from
  // release. The decoder sums the held buttons, 1 for left and 2 for right, so the state goes 1,
  // 1, 3, 2, 0.
  auto out = d.Feed("\x1b[<0;10;5M\x1b[<32;12;6M\x1b[<2;12;6M\x1b[<0;12;6m\x1b[<2;13;7m");
  ASSERT_EQ(out.size(), 5u);
  for (const auto& e : out) EXPECT_EQ(e.kind, DecodedInput::Kind::Mouse);
  EXPECT_EQ(out[0], (DecodedInput{DecodedInput::Kind::Mouse, "", 0, 1, 10, 5}));  // left down
  EXPECT_EQ(out[1], (DecodedInput{DecodedInput::Kind::Mouse, "", 0, 1, 12, 6}));  // drag
  EXPECT_EQ(out[2].buttons, 3);                                                   // right too
  EXPECT_EQ(out[3].buttons, 2);                                                   // left up
  EXPECT_EQ(out[4].buttons, 0);                                                   // right up
  EXPECT_EQ(out[4].col, 13);
  EXPECT_EQ(out[4].row, 7);
}

TEST(KeyDecoder, WheelAndBrokenMouseReportsAreIgnored) {
  KeyDecoder d;
  // A wheel step (64), a cell 0,0 where cells count from 1, and a report without a place are each
  // swallowed whole, so just the q comes out.
  auto out = d.Feed("\x1b[<64;3;3M\x1b[<0;0;0M\x1b[<1Mq");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].bytes, "q");
}

TEST(KeyDecoder, OldMouseReport) {
  KeyDecoder d;
  // The older form sends three bytes, each with 32 added: 37 - 32 is column 5 and 35 - 32 is row
  // 3. Button byte 32 is left down; 35, which leaves 3, is a release that does not say which
  // button.
  auto out = d.Feed(std::string("\x1b[M") + char(32) + char(33 + 4) + char(33 + 2) + "\x1b[M" +
                    char(35) + char(33 + 4) + char(33 + 2));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].buttons, 1);
  EXPECT_EQ(out[0].col, 5);
  EXPECT_EQ(out[0].row, 3);
  EXPECT_EQ(out[1].buttons, 0);
}

}  // namespace
}  // namespace ombi
