#pragma once
// What the server's parts share: the options, the teacher sessions, the
// running programs and the counts the limits are kept by. Owned by WebServer;
// everything runs on its one event loop thread.
#include <boost/asio/io_context.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "web/AddressLimits.h"
#include "web/ChildReaper.h"
#include "web/LoginThrottle.h"
#include "web/TeacherAuth.h"
#include "web/WebOptions.h"

namespace ombi::web {

class TerminalSession;

// Counts one thing in a count while it lives.
class Counted {
 public:
  explicit Counted(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
  ~Counted() { --*count_; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  std::shared_ptr<int> count_;
};

struct WebContext {
  WebContext(boost::asio::io_context& io, WebOptions o);

  boost::asio::io_context& ioc;
  WebOptions opt;
  std::string programDir;  // where ombi, ombitut and ombiedit are
  std::string classroom;   // absolute
  std::string password;    // empty: the teacher pages are off
  TeacherSessions teachers;
  LoginThrottle logins;
  // Shared with the holds, which the event loop may destroy after this.
  std::shared_ptr<AddressLimits> addresses;
  ChildReaper reaper;
  // Open connections that are not a session, and sessions whose program has
  // not ended yet. Shared with what they count: the event loop destroys its
  // last handlers after this context has gone.
  std::shared_ptr<int> pageConnections = std::make_shared<int>(0);
  std::shared_ptr<int> sessions = std::make_shared<int>(0);
  std::vector<std::weak_ptr<TerminalSession>> live;
  bool stopping = false;

  void Log(std::string_view peer, std::string_view method, std::string_view target, int status,
           std::string_view note = {}) const;
  // One line per address for the password tries since the last call.
  void LogLoginTries();
};

}  // namespace ombi::web
