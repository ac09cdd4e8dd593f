#pragma once
// Real binaries on a real terminal: a tmux server of the test's own, an
// 80 x 25 pane, keys sent and the pane read back. Only that server is ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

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
};

#define NEED_TMUX()                 \
  if (!::ombi::support::HaveTmux()) \
  GTEST_SKIP() << "tmux is not installed (tools/setup.sh installs it)"

}  // namespace support
}  // namespace ombi
