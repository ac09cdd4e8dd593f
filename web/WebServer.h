#pragma once
// The server: listens, hands connections to HttpSession, and on SIGTERM or
// SIGINT hangs up every program (so that results are written), waits for
// them to end, and returns.
#include <memory>
#include <string>

#include "web/WebOptions.h"

namespace ombi::web {

class WebServer {
 public:
  // programDir holds ombi, ombitut and ombiedit.
  WebServer(WebOptions opt, std::string programDir);
  ~WebServer();
  // Reads the password file, checks the programs and the classroom, binds.
  bool Open(std::string& error);
  // The address to open in a browser, known once Open succeeded.
  std::string Url() const;
  bool TeacherPagesOn() const;
  const std::string& Classroom() const;
  // Serves until a termination request; gives the exit code.
  int Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ombi::web
