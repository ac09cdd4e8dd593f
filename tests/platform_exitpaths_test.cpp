// The terminal platform's ways out, run in a child process on a
// pseudo-terminal: a crash signal and a terminal that closes under a
// hang-up handler that still waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shared/platform/TerminalPlatform.h"
#include "tests/support/ProcessEnd.h"

namespace ombi {
namespace {

using support::WaitUntil;

struct PtyPair {
  int master = -1, slave = -1;
  PtyPair() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~PtyPair() {
    if (slave >= 0) close(slave);
    if (master >= 0) close(master);
  }
  // Everything the far side has sent so far.
  std::string Drain() const {
    std::string s;
    char buf[4096];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) break;
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      s.append(buf, static_cast<size_t>(n));
    }
    return s;
  }
};

TerminalOptions OnSlave(int fd) {
  TerminalOptions o;
  o.inFd = o.outFd = fd;
  o.colour = TerminalOptions::Colour::Ansi16;
  o.handleSignals = true;
  return o;
}

// Waits up to ms for the child to end; gives its status, or -1.
int WaitChild(pid_t pid, int ms) {
  int status = 0;
  if (WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms)) return status;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// Bytes waiting to be read on a terminal.
int Unread(int fd) {
  int n = -1;
  return ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

TEST(TerminalExitPaths, CrashRestoresTheTerminalAndDropsPendingInput) {
  PtyPair pty;
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    TerminalPlatform t({}, OnSlave(pty.slave));
    t.MouseReset();
    t.Screen().SetShape({0x20, 0});
    t.Screen().Write("x");
    t.Flush();
    [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
    for (;;) pause();  // busy elsewhere: typed bytes stay unread
  }
  close(ready[1]);
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  // Keys and a late mouse report that the program never read, waiting on
  // the program's side of the terminal before the crash.
  ASSERT_EQ(write(pty.master, "abc\x1b[<0;3;4M", 13), 13);
  ASSERT_TRUE(WaitUntil([&] { return Unread(pty.slave) == 13; }, 30000)) << Unread(pty.slave);
  kill(pid, SIGABRT);
  const int status = WaitChild(pid, 30000);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);

  const std::string seen = pty.Drain();
  const size_t mouseOff = seen.rfind("\x1b[?1002l"), mainScreen = seen.rfind("\x1b[?1049l");
  ASSERT_NE(mouseOff, std::string::npos);
  ASSERT_NE(mainScreen, std::string::npos);
  EXPECT_LT(mouseOff, mainScreen);
  EXPECT_NE(seen.find("\x1b[?25h", seen.rfind("\x1b[?25l")), std::string::npos);

  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  // Nothing the program left unread reaches the shell.
  termios raw = after;
  cfmakeraw(&raw);
  tcsetattr(pty.slave, TCSANOW, &raw);
  pollfd p{pty.slave, POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 50), 0);
}

TEST(TerminalExitPaths, ClosedTerminalEndsEvenWhenTheHangupHandlerWaits) {
  PtyPair pty;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(pty.master);
    TerminalPlatform t({}, OnSlave(pty.slave));
    t.MouseReset();
    t.SetHangupHandler([&t, &ready] {
      // Code run at a hang-up may wait for the user: nobody is there.
      t.WaitInput(-1);
      while (t.MouseButtons() != 0) t.WaitInput(200);
      [[maybe_unused]] ssize_t n = write(ready[1], "h", 1);
    });
    [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
    while (t.MouseButtons() == 0) t.WaitInput(-1);
    n = write(ready[1], "b", 1);
    for (;;) t.WaitInput(-1);  // until the hang-up ends the program
  }
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  // A button held when the terminal goes: the program has seen it.
  ASSERT_EQ(write(pty.master, "\x1b[<0;3;4M", 10), 10);
  pollfd seen{ready[0], POLLIN, 0};
  ASSERT_EQ(poll(&seen, 1, 30000), 1) << "the program never saw the button";
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'b');
  close(pty.master);
  pty.master = -1;
  const int status = WaitChild(pid, 30000);
  ASSERT_NE(status, -1) << "the program hangs after its terminal closed";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP);
  c = 0;
  EXPECT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'h');
  close(ready[0]);
}

}  // namespace
}  // namespace ombi
