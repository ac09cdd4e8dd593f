#pragma once
// The real ombiweb, started for a test or a benchmark on 127.0.0.1 and a
// port the kernel picks, its output in a log file. Only that process is
// ended, and it is always ended.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ombi::webtest {

class ServerProcess {
 public:
  ServerProcess(const std::string& binary, const std::string& classroom,
                const std::vector<std::string>& extra, const std::string& logPath)
      : log_(logPath) {
    std::vector<std::string> args = {binary, "--listen", "127.0.0.1:0", "--classroom", classroom};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fd, 1);
      dup2(fd, 2);
      const int null = open("/dev/null", O_RDONLY);
      dup2(null, 0);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    if (fd >= 0) close(fd);
  }
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Waits for the address line; false if the server ended or never said it.
  bool Ready(int ms = 30000) {
    for (int waited = 0; waited <= ms; waited += 20) {
      const std::string log = Log();
      const size_t at = log.find("http://127.0.0.1:");
      if (at != std::string::npos) {
        port_ = std::atoi(log.c_str() + at + 17);
        if (port_ > 0) return true;
      }
      if (Exited()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // SIGTERM, then SIGKILL if it has not ended in time; gives waitpid's status.
  int Stop(int ms = 20000) {
    if (pid_ <= 0) return status_;
    if (!Exited()) kill(pid_, SIGTERM);
    for (int waited = 0; waited < ms && !Exited(); waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Exited()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      done_ = true;
    }
    pid_ = -1;
    return status_;
  }

  bool Exited() {
    if (done_) return true;
    if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
    return done_;
  }

  // The programs the server has running now.
  std::vector<pid_t> Children() const {
    std::vector<pid_t> kids;
    std::error_code ec;
    const std::string task = "/proc/" + std::to_string(pid_) + "/task";
    for (const auto& t : std::filesystem::directory_iterator(task, ec)) {
      std::ifstream in(t.path() / "children");
      pid_t k;
      while (in >> k) kids.push_back(k);
    }
    return kids;
  }

  // The sockets the server holds open now (its listening one among them).
  int OpenSockets() const {
    int n = 0;
    std::error_code ec;
    const std::string fds = "/proc/" + std::to_string(pid_) + "/fd";
    for (std::filesystem::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code lec;
      if (std::filesystem::read_symlink(it->path(), lec).string().rfind("socket:", 0) == 0) ++n;
    }
    return n;
  }

  std::string Log() const {
    std::ifstream in(log_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }

 private:
  std::string log_;
  pid_t pid_ = -1;
  int port_ = 0;
  int status_ = -1;
  bool done_ = false;
};

// The command line of a process, its arguments joined by blanks.
inline std::string CommandLineOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!s.empty() && s.back() == '\0') s.pop_back();
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

// The file a process runs.
inline std::string ExecutableOf(pid_t pid) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
}

}  // namespace ombi::webtest
