#pragma once
// The programs' ends: SIGCHLD arrives through the event loop, and each
// watched program's status goes to the callback given for it.
#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <functional>
#include <map>

namespace ombi::web {

class ChildReaper {
 public:
  explicit ChildReaper(boost::asio::io_context& ioc);
  // status is waitpid's. The callback is dropped once called.
  void Watch(pid_t pid, std::function<void(int status)> ended);
  size_t Count() const { return watched_.size(); }
  // SIGKILL to every program still running.
  void KillAll();

 private:
  void Wait();
  void Reap();

  boost::asio::signal_set signals_;
  std::map<pid_t, std::function<void(int)>> watched_;
};

// The exit code the page is told: the program's own, or 128 + the signal.
int ExitCodeOf(int status);

}  // namespace ombi::web
