#include "web/PtyProcess.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ombi::web {

namespace {

std::vector<char*> Pointers(const std::vector<std::string>& v) {
  std::vector<char*> p;
  for (const std::string& s : v) p.push_back(const_cast<char*>(s.c_str()));
  p.push_back(nullptr);
  return p;
}

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void RunChild(const char* dir, const char* path, char* const* argv,
                           char* const* envp) {
  // The server's dispositions and mask must not reach the program: an
  // ignored signal stays ignored across exec.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  for (int s = 1; s < NSIG; ++s) sigaction(s, &dfl, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Other sessions' sockets and terminals stay out of this program: a
  // terminal kept open here would never hang up when its page closes.
  if (close_range(3, ~0U, 0) != 0) {
    const long top = sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < top; ++fd) close(static_cast<int>(fd));
  }
  if (chdir(dir) != 0) _exit(126);
  execve(path, argv, envp);
  _exit(127);
}

}  // namespace

bool StartOnPty(const ProgramLaunch& launch, PtyChild& child, std::string& error) {
  // Everything the child needs is made before the fork.
  std::vector<char*> argv = Pointers(launch.argv);
  std::vector<char*> envp = Pointers(launch.env);
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(launch.cols);
  ws.ws_row = static_cast<unsigned short>(launch.rows);
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) {
    error = std::string("cannot start a program on a terminal: ") + std::strerror(errno);
    return false;
  }
  if (pid == 0) RunChild(launch.dir.c_str(), launch.path.c_str(), argv.data(), envp.data());
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  child.pid = pid;
  child.master = master;
  return true;
}

bool SetPtySize(int master, int cols, int rows) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(cols);
  ws.ws_row = static_cast<unsigned short>(rows);
  return ioctl(master, TIOCSWINSZ, &ws) == 0;
}

}  // namespace ombi::web
