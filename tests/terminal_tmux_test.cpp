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
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace ombi {
namespace {

const std::string kDemo = std::string(OMBI_BINARY_DIR) + "/ombi_termdemo";
const std::string kStudent = std::string(OMBI_BINARY_DIR) + "/ombi";

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; gives its standard output.
std::string Sh(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const int st = pclose(f);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

class Tmux {
 public:
  Tmux(int n, int cols = 80, int rows = 25)
      : name_("ombitest" + std::to_string(getpid()) + "-" + std::to_string(n)) {
    char dir[] = "/tmp/ombitmuxXXXXXX";
    dir_ = mkdtemp(dir) ? dir : "/tmp";
    Run("new-session -d -s t -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
        Quote("env PS1='$ ' LANG=C.UTF-8 sh"));
    Run("set-option -g status off");
    socket_ = Flag("socket_path");
  }
  ~Tmux() {
    Run("kill-server");
    if (!socket_.empty()) unlink(socket_.c_str());
    std::system(("rm -rf " + Quote(dir_)).c_str());
  }
  std::string Run(const std::string& args) {
    return Sh("tmux -u -L " + name_ + " -f /dev/null " + args + " 2>/dev/null");
  }
  void Type(const std::string& line) { Run("send-keys -t t -l " + Quote(line)); }
  void Keys(const std::string& keys) { Run("send-keys -t t " + keys); }
  void Line(const std::string& line) {
    Type(line);
    Keys("Enter");
  }
  std::string Capture() { return Run("capture-pane -p -t t"); }
  std::string Flag(const std::string& name) {
    std::string v = Run("display-message -p -t t '#{" + name + "}'");
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    return v;
  }
  // Waits until the pane shows text; gives the pane as it stands then.
  std::string WaitFor(const std::string& text, int ms = 5000) {
    std::string screen;
    for (int waited = 0; waited <= ms; waited += 50) {
      screen = Capture();
      if (screen.find(text) != std::string::npos) return screen;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed \"" << text << "\":\n" << screen;
    return screen;
  }
  bool WaitForFlag(const std::string& name, const std::string& value, int ms = 5000) {
    for (int waited = 0; waited <= ms; waited += 50) {
      if (Flag(name) == value) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  const std::string& Dir() const { return dir_; }
  // Starts the demo in the pane, its pid written to a file; gives the pid.
  pid_t StartDemo(const std::string& env = "") {
    const std::string pidFile = dir_ + "/pid";
    Line(env + " sh -c " + Quote("echo $$ > " + pidFile + "; exec " + kDemo) + "; echo rc=$?");
    WaitFor("Démonstration du terminal");
    std::ifstream in(pidFile);
    pid_t pid = 0;
    in >> pid;
    return pid;
  }
  // The shell's terminal is as a shell needs it.
  void ExpectSane() {
    EXPECT_EQ(Flag("alternate_on"), "0");
    EXPECT_EQ(Flag("cursor_flag"), "1");
    EXPECT_EQ(Flag("mouse_any_flag"), "0");
    EXPECT_EQ(Flag("mouse_sgr_flag"), "0");
    Line(
        "clear; stty -a | tr -s ' ;' '\\n\\n' | grep -E -x -- '-?(icanon|echo|isig|icrnl|opost)'"
        " | tr '\\n' ' '; echo :stty");
    const std::string screen = WaitFor(":stty");
    std::istringstream lines(screen);
    std::string line;
    while (std::getline(lines, line) && line.find(":stty") == std::string::npos) {
    }
    for (const char* flag : {"icanon ", "isig ", "echo ", "icrnl ", "opost "})
      EXPECT_NE(line.find(flag), std::string::npos) << flag << "in: " << line;
    EXPECT_EQ(line.find('-'), std::string::npos) << line;
  }

 private:
  std::string name_;
  std::string dir_;
  std::string socket_;
};

#define NEED_TMUX() \
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed (tools/setup.sh installs it)"

TEST(TerminalTmux, DrawsTheFrameReadsKeysAndQuitsWithEnter) {
  NEED_TMUX();
  Tmux tmux(1);
  tmux.StartDemo();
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
  tmux.StartDemo();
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
    const pid_t pid = tmux.StartDemo("OMBI_TERMDEMO_MARK=" + Quote(mark));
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

// True once the process has ended (a zombie left for a reaper counts).
bool Ended(pid_t pid) {
  if (kill(pid, 0) != 0) return true;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t paren = stat.rfind(')');
  return paren == std::string::npos || stat.compare(paren, 3, ") Z") == 0;
}

TEST(TerminalTmux, ClosedTerminalEndsTheProgram) {
  NEED_TMUX();
  Tmux tmux(40);
  const std::string mark = tmux.Dir() + "/mark";
  const pid_t pid = tmux.StartDemo("OMBI_TERMDEMO_MARK=" + Quote(mark));
  ASSERT_GT(pid, 0);
  tmux.WaitFor("╔═══");
  tmux.Run("kill-pane -t t");
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ended = Ended(pid);
  }
  EXPECT_TRUE(ended);
  std::ifstream in(mark);
  std::string what;
  in >> what;
  EXPECT_EQ(what, "hangup");
}

TEST(TerminalTmux, SuspendAndResumeRepaints) {
  NEED_TMUX();
  Tmux tmux(20);
  tmux.StartDemo();
  tmux.WaitFor("╔═══");
  tmux.Keys("C-z");
  tmux.WaitFor("$ ");
  EXPECT_EQ(tmux.Flag("alternate_on"), "0");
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

TEST(TerminalTmux, StandardInputNotATerminal) {
  int status = 0;
  const std::string err = Sh(kStudent + " < /dev/null 2>&1 >/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("n'est pas un terminal"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
}

}  // namespace
}  // namespace ombi
