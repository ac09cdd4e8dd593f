// Real binaries on a real terminal: each test starts its own tmux server,
// runs a program in an 80 x 25 pane, reads the pane back, and ends only its
// own server.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/Tmux.h"

namespace ombi {
namespace {

using support::Quote;
using support::Sh;
using support::Tmux;

const std::string kDemo = std::string(OMBI_BINARY_DIR) + "/ombi_termdemo";
const std::string kStudent = std::string(OMBI_BINARY_DIR) + "/ombi";

// Starts the demo in the pane, its pid written to a file; gives the pid.
pid_t StartDemo(Tmux& tmux, const std::string& env = "") {
  const std::string pidFile = tmux.Dir() + "/pid";
  tmux.Line(env + " sh -c " + Quote("echo $$ > " + pidFile + "; exec " + kDemo) + "; echo rc=$?");
  tmux.WaitFor("Démonstration du terminal");
  std::ifstream in(pidFile);
  pid_t pid = 0;
  in >> pid;
  return pid;
}

TEST(TerminalTmux, DrawsTheFrameReadsKeysAndQuitsWithEnter) {
  NEED_TMUX();
  Tmux tmux(1);
  StartDemo(tmux);
  const std::string screen = tmux.WaitFor("╔═══");
  EXPECT_NE(screen.find("╚═══"), std::string::npos);
  EXPECT_NE(screen.find("║"), std::string::npos);
  EXPECT_NE(screen.find("Entrée ou Échap pour finir."), std::string::npos);
  EXPECT_EQ(tmux.Flag("alternate_on"), "1");
  EXPECT_EQ(tmux.Flag("cursor_flag"), "0");
  EXPECT_EQ(tmux.Flag("mouse_sgr_flag"), "1");
  EXPECT_EQ(tmux.Flag("mouse_button_flag"), "1");

  tmux.Keys("Up");
  tmux.WaitFor("Touche : 0 72 ");
  tmux.Keys("C-Left");
  tmux.WaitFor("Touche : 0 115 ");
  tmux.Keys("F12");
  tmux.WaitFor("Touche : 0 134 ");
  tmux.Type("é");
  tmux.WaitFor("Touche : 130 ");
  tmux.Keys("M-e");
  tmux.WaitFor("Touche : 0 18 ");
  tmux.Keys("C-c");  // a key here, not the end
  tmux.WaitFor("Touche : 3 ");
  tmux.Keys("Enter");
  tmux.WaitFor("rc=0");
  tmux.ExpectSane();
}

TEST(TerminalTmux, EscAloneQuits) {
  NEED_TMUX();
  Tmux tmux(2);
  StartDemo(tmux);
  tmux.Keys("Escape");
  tmux.WaitFor("rc=0");
  tmux.ExpectSane();
}

TEST(TerminalTmux, TerminalRestoredAfterSignals) {
  NEED_TMUX();
  struct Case {
    int signal;
    std::string rc;
    bool hangupHandler;
  };
  const Case cases[] = {
      {SIGTERM, "rc=143", true},
      {SIGHUP, "rc=129", true},
      {SIGINT, "rc=130", true},
      {SIGSEGV, "rc=139", false},
  };
  int n = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rc);
    Tmux tmux(n++);
    const std::string mark = tmux.Dir() + "/mark";
    const pid_t pid = StartDemo(tmux, "OMBI_TERMDEMO_MARK=" + Quote(mark));
    ASSERT_GT(pid, 0);
    tmux.WaitFor("╔═══");
    ASSERT_EQ(kill(pid, c.signal), 0);
    tmux.WaitFor(c.rc);
    std::ifstream in(mark);
    std::string what;
    in >> what;
    EXPECT_EQ(what, c.hangupHandler ? "hangup" : "");
    tmux.ExpectSane();
  }
}

TEST(TerminalTmux, ClosedTerminalEndsTheProgram) {
  NEED_TMUX();
  Tmux tmux(40);
  const std::string mark = tmux.Dir() + "/mark";
  const pid_t pid = StartDemo(tmux, "OMBI_TERMDEMO_MARK=" + Quote(mark));
  ASSERT_GT(pid, 0);
  tmux.WaitFor("╔═══");
  tmux.Run("kill-pane -t t");
  EXPECT_TRUE(support::WaitUntil([pid] { return support::ProcessEnded(pid); }, Tmux::kWaitMs));
  std::ifstream in(mark);
  std::string what;
  in >> what;
  EXPECT_EQ(what, "hangup");
}

TEST(TerminalTmux, SuspendAndResumeRepaints) {
  NEED_TMUX();
  Tmux tmux(20);
  StartDemo(tmux);
  tmux.WaitFor("╔═══");
  tmux.Keys("C-z");
  // The shell's earlier prompt is on the main screen already: wait for the
  // switch back to it rather than for a prompt.
  ASSERT_TRUE(tmux.WaitForFlag("alternate_on", "0"));
  EXPECT_EQ(tmux.Flag("cursor_flag"), "1");
  tmux.Line("clear; fg");
  const std::string screen = tmux.WaitFor("╔═══");
  EXPECT_NE(screen.find("Démonstration du terminal"), std::string::npos);
  EXPECT_EQ(tmux.Flag("alternate_on"), "1");
  tmux.Keys("Enter");
  // The stop cut the shell's command list short: ask for the code now.
  ASSERT_TRUE(tmux.WaitForFlag("alternate_on", "0"));
  tmux.Line("echo rc=$?");
  tmux.WaitFor("rc=0");
  tmux.ExpectSane();
}

TEST(TerminalTmux, NoticeUntilEnlarged) {
  NEED_TMUX();
  Tmux tmux(31, 60, 20);
  tmux.Line(kDemo + "; echo rc=$?");
  tmux.WaitFor("Agrandir la fenêtre à 80 x 25");
  EXPECT_EQ(tmux.Capture().find("╔"), std::string::npos);
  tmux.Run("resize-window -t t -x 100 -y 31");
  const std::string screen = tmux.WaitFor("╔═══");
  // The 80 x 25 screen starts at column 11, row 4: its frame row 2 is line 5.
  std::istringstream lines(screen);
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(lines, line);
  EXPECT_EQ(line.rfind("           ╔═", 0), 0u) << screen;
  EXPECT_EQ(screen.find("Agrandir"), std::string::npos);
  tmux.Keys("Enter");
  tmux.WaitFor("rc=0");
}

TEST(TerminalTmux, KeysUnderTheNoticeWaitUntilTheScreenCanBeSeen) {
  NEED_TMUX();
  Tmux tmux(32);
  StartDemo(tmux);
  tmux.WaitFor("╔═══");
  tmux.Run("resize-window -t t -x 60 -y 20");
  tmux.WaitFor("Agrandir la fenêtre à 80 x 25");
  // Enter would end the demo: under the notice it waits.
  tmux.Keys("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const std::string small = tmux.Capture();
  EXPECT_EQ(small.find("rc="), std::string::npos) << small;
  EXPECT_NE(small.find("Agrandir"), std::string::npos) << small;
  tmux.Run("resize-window -t t -x 80 -y 25");
  tmux.WaitFor("rc=0");
}

TEST(TerminalTmux, StandardInputNotATerminal) {
  int status = 0;
  const std::string err = Sh(kStudent + " < /dev/null 2>&1 >/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("n'est pas un terminal"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
}

}  // namespace
}  // namespace ombi
