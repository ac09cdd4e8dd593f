#include "web/ChildReaper.h"

#include <signal.h>
#include <sys/wait.h>

#include <vector>

namespace ombi::web {

ChildReaper::ChildReaper(boost::asio::io_context& ioc) : signals_(ioc, SIGCHLD) { Wait(); }

void ChildReaper::Watch(pid_t pid, std::function<void(int)> ended) {
  watched_[pid] = std::move(ended);
  // It may have ended already, its SIGCHLD taken before it was watched.
  Reap();
}

void ChildReaper::KillAll() {
  for (const auto& [pid, f] : watched_) kill(pid, SIGKILL);
}

void ChildReaper::Wait() {
  signals_.async_wait([this](const boost::system::error_code& ec, int) {
    if (ec) return;
    Reap();
    Wait();
  });
}

void ChildReaper::Reap() {
  // Only watched programs are waited for; a callback may watch another.
  std::vector<std::pair<pid_t, int>> ended;
  for (const auto& [pid, f] : watched_) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) ended.push_back({pid, status});
  }
  for (const auto& [pid, status] : ended) {
    auto it = watched_.find(pid);
    if (it == watched_.end()) continue;
    auto f = std::move(it->second);
    watched_.erase(it);
    if (f) f(status);
  }
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace ombi::web
