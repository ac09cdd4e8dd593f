// The terminal platform on a pseudo-terminal: what it sends, what it costs,
// how it reads keys, and that it gives the terminal back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "shared/Context.h"
#include "shared/classroom/StudentButtons.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/TerminalPlatform.h"
#include "shared/screen/Menu.h"
#include "shared/screen/Mouse.h"

namespace ombi {
namespace {

// A pty whose far side is read all along, so output never blocks.
class Pty {
 public:
  explicit Pty(int cols = 80, int rows = 25) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    Resize(cols, rows);
    reader_ = std::thread([this] {
      char buf[4096];
      for (;;) {
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) break;
        std::lock_guard<std::mutex> lock(mu_);
        seen_.append(buf, static_cast<size_t>(n));
      }
    });
  }
  ~Pty() {
    close(slave_);
    reader_.join();
    close(master_);
  }
  void Resize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  int Slave() const { return slave_; }
  void Type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  // Everything received so far, once it contains text (or after 30 seconds:
  // the reading thread may wait long for its turn on a loaded machine).
  std::string SeenOnceItHas(std::string_view text) {
    for (int i = 0; i < 3000; ++i) {
      {
        std::lock_guard<std::mutex> lock(mu_);
        if (seen_.find(text) != std::string::npos) return seen_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard<std::mutex> lock(mu_);
    return seen_;
  }

 private:
  int master_ = -1, slave_ = -1;
  std::thread reader_;
  std::mutex mu_;
  std::string seen_;
};

TerminalOptions On(const Pty& pty, TerminalOptions::Colour colour) {
  TerminalOptions o;
  o.inFd = o.outFd = pty.Slave();
  o.colour = colour;
  o.handleSignals = false;
  return o;
}

void Fill(TextScreen& s) {
  s.SetShape({0x20, 0});  // hidden, as the programs keep it
  s.SetAttr(0x1F);
  s.ClrScr();
  s.GotoXY(3, 2);
  s.Write(Cp("Mémoire ╔══╗"));
}

TEST(TerminalPlatform, OneChangedCellCostsLittleAndNoChangeNothing) {
  for (auto colour : {TerminalOptions::Colour::Ansi16, TerminalOptions::Colour::TrueColour}) {
    Pty pty;
    TerminalPlatform t({}, On(pty, colour));
    Fill(t.Screen());
    t.Flush();
    const long first = t.Counters().bytesWritten;
    // The clear shows the blanks: only the text's glyphs are sent.
    EXPECT_EQ(t.Counters().cellsSent, 12);

    // Same colours as around it: a move and the glyph.
    t.Screen().PutCell(40, 12, Cell{'x', 0x1F});
    t.Flush();
    EXPECT_LE(t.Counters().bytesWritten - first, 24);

    const long before = t.Counters().bytesWritten, flushes = t.Counters().flushes;
    t.Flush();
    t.Flush();
    EXPECT_EQ(t.Counters().bytesWritten, before);
    EXPECT_EQ(t.Counters().flushes, flushes);
  }
}

TEST(TerminalPlatform, OneCellInOtherColoursFitsIn24BytesWith16Colours) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  Fill(t.Screen());
  t.Flush();
  const long first = t.Counters().bytesWritten;
  t.Screen().PutCell(79, 24, Cell{201, 0xCE});  // blinking yellow on red, a box corner
  t.Flush();
  EXPECT_LE(t.Counters().bytesWritten - first, 24);
  // The first frame has a ╔ of its own: wait for the second one's.
  const std::string seen = pty.SeenOnceItHas("93;41;5m╔");
  EXPECT_NE(seen.find("\x1b[24;79H"), std::string::npos);
  EXPECT_NE(seen.find("93;41;5m╔"), std::string::npos);
}

TEST(TerminalPlatform, ColoursInPcOrder) {
  struct Case {
    TerminalOptions::Colour colour;
    uint8_t attr;
    const char* sgr;
  };
  const Case cases[] = {
      {TerminalOptions::Colour::Ansi16, 0x17, "\x1b[0;37;44m"},  // grey on blue
      {TerminalOptions::Colour::Ansi16, 0x64, "\x1b[0;31;43m"},  // red on brown
      {TerminalOptions::Colour::Ansi16, 0x39, "\x1b[0;94;46m"},  // light blue on cyan
      {TerminalOptions::Colour::TrueColour, 0x1E, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
      {TerminalOptions::Colour::TrueColour, 0x06, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
  };
  for (const auto& c : cases) {
    Pty pty;
    TerminalPlatform t({}, On(pty, c.colour));
    t.Screen().SetAttr(c.attr);
    t.Screen().ClrScr();
    t.Flush();
    EXPECT_NE(pty.SeenOnceItHas(c.sgr).find(c.sgr), std::string::npos) << c.sgr + 1;
  }
}

TEST(TerminalPlatform, FullRepaintAfterInvalidate) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  Fill(t.Screen());
  const long entered = t.Counters().bytesWritten;
  t.Flush();
  const long cells = t.Counters().cellsSent, first = t.Counters().bytesWritten - entered;
  t.Invalidate();
  t.Flush();
  EXPECT_EQ(t.Counters().cellsSent - cells, cells);
  EXPECT_EQ(t.Counters().bytesWritten - entered - first, first);
  EXPECT_NE(pty.SeenOnceItHas("\x1b[2J").find("\x1b[0;97;44m\x1b[2J"), std::string::npos);
}

TEST(TerminalPlatform, GlyphsAsThePcShowsThem) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  t.Screen().Write(std::string("\x14\x10\x7f\x01", 4));
  t.Flush();
  EXPECT_NE(pty.SeenOnceItHas("☺").find("¶►⌂☺"), std::string::npos);
}

TEST(TerminalPlatform, LargerTerminalShowsTheScreenCentred) {
  Pty pty(100, 31);
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  t.Screen().Write("A");
  t.Flush();
  // Cleared in its own colours, the screen in the PC's from (11, 4) on.
  const std::string seen = pty.SeenOnceItHas("A");
  EXPECT_NE(seen.find("\x1b[0m\x1b[2J\x1b[0;37;40m\x1b[4;11H\x1b[80X\n"), std::string::npos);
  EXPECT_NE(seen.find("\x1b[24AA"), std::string::npos);
}

TEST(TerminalPlatform, SmallTerminalShowsTheNotice) {
  Pty pty(60, 20);
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  t.Screen().Write("visible?");
  t.Flush();
  const std::string seen = pty.SeenOnceItHas("80 x 25");
  EXPECT_NE(seen.find("Agrandir la fenêtre à 80 x 25"), std::string::npos);
  EXPECT_EQ(seen.find("visible?"), std::string::npos);
  const long bytes = t.Counters().bytesWritten;
  t.Flush();  // the notice is not sent again and again
  EXPECT_EQ(t.Counters().bytesWritten, bytes);
}

TEST(TerminalPlatform, CursorFollowsTheShape) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  t.Screen().GotoXY(5, 3);
  t.Screen().SetShape({0x20, 0});
  t.Flush();
  EXPECT_NE(pty.SeenOnceItHas("\x1b[?25l").find("\x1b[?25l"), std::string::npos);
  t.Screen().SetShape({1, 7});
  t.Flush();
  EXPECT_NE(pty.SeenOnceItHas("\x1b[3;5H\x1b[1 q\x1b[?25h").find("\x1b[3;5H\x1b[1 q\x1b[?25h"),
            std::string::npos);
  t.Screen().SetShape({6, 7});
  t.Flush();
  EXPECT_NE(pty.SeenOnceItHas("\x1b[3 q").find("\x1b[3 q"), std::string::npos);
}

TEST(TerminalPlatform, KeysFromTheTerminal) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  EXPECT_FALSE(t.WaitInput(30));
  pty.Type("\x1b[1;5Dz\xc3\xa9\x1b[3;2~");
  ASSERT_TRUE(t.WaitInput(2000));
  EXPECT_EQ(t.ReadKey(), 0);
  EXPECT_EQ(t.ReadKey(), 115);
  EXPECT_EQ(t.ShiftState(), kCtrl);
  EXPECT_EQ(t.ReadKey(), 'z');
  EXPECT_EQ(t.ReadKey(), 130);
  EXPECT_EQ(t.ReadKey(), 0);
  EXPECT_EQ(t.ReadKey(), 83);
  EXPECT_EQ(t.ShiftState(), kLeftShift);
  // Esc alone arrives after the short wait; Ctrl+C arrives as a key.
  pty.Type("\x1b");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.WaitInput(2000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kEscapeWaitMs));
  EXPECT_EQ(t.ReadKey(), 27);
  pty.Type("\x03");
  EXPECT_EQ(t.ReadKey(), 3);
  EXPECT_FALSE(t.KeyWaiting());
}

TEST(TerminalPlatform, MouseOnlyAfterReset) {
  Pty pty(100, 27);
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  pty.Type("\x1b[<0;21;3M");  // before the reset: ignored
  EXPECT_FALSE(t.WaitInput(100));
  EXPECT_EQ(t.MouseButtons(), 0);
  ASSERT_TRUE(t.MouseReset());
  EXPECT_NE(pty.SeenOnceItHas("\x1b[?1006h").find("\x1b[?1002h\x1b[?1006h"), std::string::npos);
  pty.Type("\x1b[<0;21;3M");  // screen cell (11, 2): the screen starts at (11, 2)
  ASSERT_TRUE(t.WaitInput(2000));
  EXPECT_EQ(t.MouseButtons(), 1);
  EXPECT_EQ(t.MouseX(), 80);
  EXPECT_EQ(t.MouseY(), 8);
  pty.Type("\x1b[<0;21;3m");
  ASSERT_TRUE(t.WaitInput(2000));
  EXPECT_EQ(t.MouseButtons(), 0);
  t.Restore();
  EXPECT_NE(pty.SeenOnceItHas("\x1b[?1049l").find("\x1b[?1006l"), std::string::npos);
}

// A press and its release in one read, as a browser's terminal or a quick
// tap sends them: the next look sees the press, the one after the release.
TEST(TerminalPlatform, APressAndReleaseReadTogetherAreOneClick) {
  Pty pty(100, 27);
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  ASSERT_TRUE(t.MouseReset());
  pty.Type("\x1b[<0;21;3M\x1b[<0;21;3m\x1b[<0;40;20M\x1b[<0;40;20m");
  ASSERT_TRUE(t.WaitInput(2000));
  // Both reports of both clicks are in before the first look.
  for (int i = 0; i < 20; ++i) t.WaitInput(10);
  EXPECT_EQ(t.MouseButtons(), 1);
  EXPECT_EQ(t.MouseX(), 80);  // screen cell (11, 2): the screen starts at (11, 2)
  EXPECT_EQ(t.MouseY(), 8);
  EXPECT_EQ(t.MouseButtons(), 0);
  EXPECT_EQ(t.MouseX(), 80);
  // A wait after a look does not sleep on the second click queued.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(t.WaitInput(1000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(t.MouseButtons(), 1);
  EXPECT_EQ(t.MouseX(), 29 * 8);
  EXPECT_EQ(t.MouseY(), 18 * 8);
  EXPECT_EQ(t.MouseButtons(), 0);
  EXPECT_EQ(t.MouseButtons(), 0);
  // With everything seen, a wait sleeps again.
  EXPECT_FALSE(t.WaitInput(50));
}

// A click nobody looks at (a prompt for keys only) is kept for the next
// look, and meanwhile the waits sleep as usual.
TEST(TerminalPlatform, AClickNotLookedAtDoesNotEndEveryWait) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  ASSERT_TRUE(t.MouseReset());
  pty.Type("\x1b[<0;5;6M\x1b[<0;5;6m");
  ASSERT_TRUE(t.WaitInput(2000));
  for (int i = 0; i < 20; ++i) t.WaitInput(10);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(t.WaitInput(100));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
  EXPECT_EQ(t.MouseButtons(), 1);
  EXPECT_EQ(t.MouseX(), 4 * 8);
  EXPECT_EQ(t.MouseY(), 5 * 8);
  // The release is waited for by the programs' own loop, without sleeping.
  EXPECT_TRUE(t.WaitMouse(1000));
  EXPECT_EQ(t.MouseButtons(), 0);
}

// The menu on the terminal, as the scripted tests have it: three clicks
// whose reports come in one read while it waits choose three times, each
// where it was made.
TEST(TerminalPlatform, ClicksReadTogetherAreMenuChoicesInTurn) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  Context ctx(t);
  InitMouseAndCursor(ctx);
  ASSERT_TRUE(MouseInUse(ctx));
  DefineStudentButtons(ctx);
  std::thread later([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty.Type("\x1b[<0;70;24M\x1b[<0;70;24m\x1b[<0;40;10M\x1b[<0;40;10m\x1b[<0;9;25M\x1b[<0;9;25m");
  });
  // "Fin" at columns 5 to 17, "Commencer" at 65 to 77, rows 23 to 25.
  EXPECT_EQ(MenuSelect(ctx, {5, 8}), 8);
  EXPECT_EQ(MenuSelect(ctx, {5, 8}), 0);  // beside the buttons
  EXPECT_EQ(MenuSelect(ctx, {5, 8}), 5);
  later.join();
  // Nothing is left over: the next menu waits.
  std::thread key([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty.Type("c");
  });
  EXPECT_EQ(MenuSelect(ctx, {5, 8}), 8);
  EXPECT_EQ(ctx.screen.lastKey, 'C');
  key.join();
}

TEST(TerminalPlatform, WaitMouseSleepsThroughWaitingKeys) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  ASSERT_TRUE(t.MouseReset());
  pty.Type("\x1b[<0;5;5Mk");  // a button held, then a key
  ASSERT_TRUE(t.WaitInput(2000));
  for (int i = 0; i < 100 && !t.KeyWaiting(); ++i) t.WaitInput(20);
  ASSERT_TRUE(t.KeyWaiting());
  ASSERT_EQ(t.MouseButtons(), 1);
  // The key does not end a wait for the mouse: it sleeps until the timeout...
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(t.WaitMouse(150));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
  // ...or until the release.
  std::thread later([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pty.Type("\x1b[<0;5;5m");
  });
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(t.WaitMouse(2000));
  later.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(t.MouseButtons(), 0);
  EXPECT_EQ(t.ReadKey(), 'k');
}

// Option C belongs to the programs, read once with the others: the terminal
// is never asked for the mouse.
TEST(TerminalPlatform, OptionCMeansNoMouse) {
  Pty pty;
  TerminalPlatform t({"c"}, On(pty, TerminalOptions::Colour::Ansi16));
  Context ctx(t);
  InitMouseAndCursor(ctx);
  EXPECT_FALSE(MouseInUse(ctx));
  EXPECT_EQ(t.MouseCalls().reset, 0);
  t.Restore();
  EXPECT_EQ(pty.SeenOnceItHas("\x1b[?1049l").find("\x1b[?1002h"), std::string::npos);
}

TEST(TerminalPlatform, ToneRingsOnceASound) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  const long before = t.Counters().bytesWritten;
  t.Tone(440);
  t.Tone(880);
  t.NoTone();
  EXPECT_EQ(t.Counters().bytesWritten - before, 1);
  t.Tone(440);
  t.Bell();
  EXPECT_EQ(t.Counters().bytesWritten - before, 3);
  EXPECT_NE(pty.SeenOnceItHas("\a\a\a").find("\a\a\a"), std::string::npos);
}

TEST(TerminalPlatform, GivesTheTerminalBack) {
  Pty pty;
  termios before{};
  tcgetattr(pty.Slave(), &before);
  {
    TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
    termios raw{};
    tcgetattr(pty.Slave(), &raw);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    t.Screen().SetShape({0x20, 0});
    t.Flush();
  }
  termios after{};
  tcgetattr(pty.Slave(), &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  const std::string seen = pty.SeenOnceItHas("\x1b[?1049l");
  const size_t enter = seen.find("\x1b[?1049h"), leave = seen.rfind("\x1b[?1049l");
  ASSERT_NE(enter, std::string::npos);
  ASSERT_NE(leave, std::string::npos);
  EXPECT_LT(enter, leave);
  EXPECT_NE(seen.find("\x1b[?25h", seen.rfind("\x1b[?25l")), std::string::npos);
}

TEST(TerminalPlatform, DelayFlushesAndWaits) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  t.Screen().Write("q");
  const auto start = std::chrono::steady_clock::now();
  t.Delay(60);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
  EXPECT_EQ(t.Counters().flushes, 2);  // entering the terminal, then the frame
  EXPECT_NE(pty.SeenOnceItHas("q").find("q"), std::string::npos);
}

TEST(TerminalPlatform, ClockAndMemory) {
  Pty pty;
  TerminalPlatform t({}, On(pty, TerminalOptions::Colour::Ansi16));
  const TimeOfDay now = t.Now();
  EXPECT_GE(now.hundredth, 0);
  EXPECT_LT(now.hundredth, 100);
  EXPECT_LT(now.hour, 24);
  const Date d = t.Today();
  EXPECT_GE(d.year, 2024);
  EXPECT_GE(d.month, 1);
  EXPECT_LE(d.month, 12);
  EXPECT_GT(t.FreeMemory(), 0);
}

// The platform as the programs run it, its signal handlers in place.
TerminalOptions WithSignals(const Pty& pty) {
  TerminalOptions o = On(pty, TerminalOptions::Colour::Ansi16);
  o.handleSignals = true;
  return o;
}

TEST(TerminalPlatform, LookingForKeysCostsNoSystemCallWhileNoneCame) {
  Pty pty;
  TerminalPlatform t({}, WithSignals(pty));
  ASSERT_TRUE(t.MouseReset());
  EXPECT_FALSE(t.WaitInput(20));
  const long checks = t.Counters().inputChecks, waits = t.Counters().waits;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(t.KeyWaiting());
    EXPECT_EQ(t.MouseButtons(), 0);
  }
  EXPECT_EQ(t.Counters().inputChecks, checks);
  // One wait is one poll() over the terminal and the signal pipe.
  EXPECT_FALSE(t.WaitInput(30));
  EXPECT_EQ(t.Counters().waits, waits + 1);
  EXPECT_EQ(t.Counters().inputChecks, checks);
  // A key that comes is seen without a wait: the terminal says it came.
  pty.Type("k");
  bool seen = false;
  for (int i = 0; i < 2000 && !seen; ++i) {
    seen = t.KeyWaiting();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(t.Counters().waits, waits + 1);
  EXPECT_EQ(t.ReadKey(), 'k');
  EXPECT_LE(t.Counters().inputChecks, checks + 2);
}

TEST(TerminalPlatform, AWaitForTheNextSecondEndsOnIt) {
  Pty pty;
  TerminalPlatform t({}, WithSignals(pty));
  timespec before{}, after{};
  clock_gettime(CLOCK_REALTIME, &before);
  EXPECT_FALSE(t.WaitInput(t.MsToNextSecond()));
  clock_gettime(CLOCK_REALTIME, &after);
  // Never before the second; soon after it unless the machine is very busy.
  EXPECT_GT(after.tv_sec, before.tv_sec);
  EXPECT_LT((after.tv_sec - before.tv_sec - 1) * 1000 + after.tv_nsec / 1'000'000, 500);
  const int ms = t.MsToNextSecond();
  EXPECT_GE(ms, 1);
  EXPECT_LE(ms, 1000);
}

// Resizes the pty and tells the platform, as the terminal does with SIGWINCH.
void ResizeAndSignal(Pty& pty, int cols, int rows) {
  pty.Resize(cols, rows);
  kill(getpid(), SIGWINCH);
}

TEST(TerminalPlatform, KeysTypedUnderTheNoticeWaitForTheScreen) {
  Pty pty;
  TerminalPlatform t({}, WithSignals(pty));
  ASSERT_TRUE(t.MouseReset());
  t.Screen().Write("visible");
  t.Flush();
  ResizeAndSignal(pty, 60, 20);
  EXPECT_FALSE(t.KeyWaiting());  // takes the signal in
  t.Flush();
  EXPECT_NE(pty.SeenOnceItHas("80 x 25").find("Agrandir"), std::string::npos);
  pty.Type("ab\x1b[<0;3;4M");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(t.KeyWaiting());
  EXPECT_EQ(t.MouseButtons(), 0);
  // Waits and delays do not run out while the notice is up: the program
  // stands still until the terminal is large enough again.
  std::thread enlarge([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ResizeAndSignal(pty, 80, 25);
  });
  const auto start = std::chrono::steady_clock::now();
  t.Delay(20);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  enlarge.join();
  EXPECT_GE(t.HeldMs(), 250);
  EXPECT_LT(t.HeldMs(), 5000);
  const long held = t.HeldMs();
  // The keys come now, in order, and the screen is back.
  EXPECT_TRUE(t.WaitInput(1000));
  EXPECT_EQ(t.ReadKey(), 'a');
  EXPECT_EQ(t.ReadKey(), 'b');
  EXPECT_FALSE(t.KeyWaiting());
  EXPECT_EQ(t.MouseButtons(), 1);
  EXPECT_NE(pty.SeenOnceItHas("visible").find("visible"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(t.HeldMs(), held);
}

TEST(TerminalPlatform, AWaitUnderTheNoticeEndsOnlyAfterIt) {
  Pty pty;
  TerminalPlatform t({}, WithSignals(pty));
  ResizeAndSignal(pty, 70, 25);
  std::thread enlarge([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pty.Type("x");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ResizeAndSignal(pty, 90, 30);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(t.WaitInput(50));  // the x, once the screen can be seen
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
  enlarge.join();
  EXPECT_EQ(t.ReadKey(), 'x');
}

}  // namespace
}  // namespace ombi
