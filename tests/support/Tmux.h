#pragma once
// Real binaries on a real terminal: a tmux server of the test's own, an
// 80 x 25 pane, keys sent and the pane read back. Only that server is ended,
// and the directory goes once everything the pane ran has ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/ProcessEnd.h"

namespace ombi {
namespace support {

inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; gives its standard output.
inline std::string Sh(const std::string& cmd, int* status = nullptr) {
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

inline bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

class Tmux {
 public:
  // Long enough for a sanitizer build on a loaded machine; a wait that
  // succeeds ends as soon as the pane shows what it waits for.
  static constexpr int kWaitMs = 30000;

  Tmux(int n, int cols = 80, int rows = 25)
      : name_("ombitest" + std::to_string(getpid()) + "-" + std::to_string(n)) {
    char dir[] = "/tmp/ombitmuxXXXXXX";
    if (mkdtemp(dir))
      dir_ = dir;
    else
      ADD_FAILURE() << "no temporary directory for the tmux test";
    Run("new-session -d -s t -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
        Quote("env PS1='$ ' LANG=C.UTF-8 sh"));
    Run("set-option -g status off");
    socket_ = Flag("socket_path");
    // The pane's shell leads a session of its own: whatever the pane runs.
    panePid_ = static_cast<pid_t>(std::atol(Flag("pane_pid").c_str()));
    EXPECT_GT(panePid_, 0) << "the tmux pane did not start";
  }
  ~Tmux() {
    Run("kill-server");
    // A program may still write its results on the hang-up: the directory
    // goes only after it ended, and nothing the pane ran outlives the test.
    if (!WaitEnded()) {
      ADD_FAILURE() << "the pane's programs did not end after their terminal closed";
      for (pid_t pid : LiveProcessesOfSession(panePid_)) kill(pid, SIGKILL);
      WaitEnded(5000);
    }
    if (!socket_.empty()) unlink(socket_.c_str());
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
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
  // An answer and its Enter in one write: an answer field takes the keys
  // that arrive together, and drops keys typed while it is busy, as an
  // Enter sent on its own could be. Type it once the prompt shows.
  void Answer(const std::string& text) { Type(text + "\r"); }
  std::string Capture() { return Run("capture-pane -p -t t"); }
  std::string Flag(const std::string& name) {
    std::string v = Run("display-message -p -t t '#{" + name + "}'");
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    return v;
  }
  // Waits until the pane shows text; gives the pane as it stands then.
  std::string WaitFor(const std::string& text, int ms = kWaitMs) {
    std::string screen;
    if (WaitUntil([&] { return (screen = Capture()).find(text) != std::string::npos; }, ms))
      return screen;
    ADD_FAILURE() << "the pane never showed \"" << text << "\":\n" << screen;
    return screen;
  }
  bool WaitForFlag(const std::string& name, const std::string& value, int ms = kWaitMs) {
    return WaitUntil([&] { return Flag(name) == value; }, ms);
  }
  // The pid of the pane's shell, or of the program it became with exec.
  pid_t PanePid() const { return panePid_; }
  // Waits until nothing the pane ran is left; true once so.
  bool WaitEnded(int ms = kWaitMs) {
    return panePid_ <= 0 || WaitUntil([&] { return LiveProcessesOfSession(panePid_).empty(); }, ms);
  }
  const std::string& Dir() const { return dir_; }
  // The shell's terminal is as a shell needs it.
  void ExpectSane() {
    EXPECT_EQ(Flag("alternate_on"), "0");
    EXPECT_EQ(Flag("cursor_flag"), "1");
    EXPECT_EQ(Flag("mouse_any_flag"), "0");
    EXPECT_EQ(Flag("mouse_sgr_flag"), "0");
    Line(
        "clear; stty -a | tr -s ' ;' '\\n\\n' | grep -E -x -- '-?(icanon|echo|isig|icrnl|opost)'"
        " | tr '\\n' ' '; echo ':'stty");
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
  pid_t panePid_ = 0;
};

#define NEED_TMUX()                 \
  if (!::ombi::support::HaveTmux()) \
  GTEST_SKIP() << "tmux is not installed (tools/setup.sh installs it)"

}  // namespace support
}  // namespace ombi
