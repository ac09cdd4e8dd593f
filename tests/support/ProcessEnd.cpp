#include "tests/support/ProcessEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

namespace ombi {
namespace support {
namespace {

struct ProcStat {
  bool found = false;
  char state = '?';
  long group = 0, session = 0;
};

// The state and session of a process, from the fields after its name. Read
// with read(): a process that ends meanwhile makes the read fail, which a
// stream would throw for.
ProcStat ReadStat(pid_t pid) {
  ProcStat s;
  std::string stat;
  const int fd = open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return s;
  char buf[1024];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) stat.append(buf, static_cast<size_t>(n));
  close(fd);
  const size_t paren = stat.rfind(')');
  if (paren == std::string::npos) return s;
  std::istringstream rest(stat.substr(paren + 1));
  long ppid = 0;
  if (!(rest >> s.state >> ppid >> s.group >> s.session)) return s;
  s.found = true;
  return s;
}

bool Ended(const ProcStat& s) { return !s.found || s.state == 'Z' || s.state == 'X'; }

}  // namespace

bool ProcessEnded(pid_t pid) { return Ended(ReadStat(pid)); }

namespace {

// The processes not ended whose stat matches.
std::vector<pid_t> LiveProcesses(const std::function<bool(const ProcStat&)>& match) {
  std::vector<pid_t> live;
  // Processes come and go during the walk: no step may throw.
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str()));
    const ProcStat s = ReadStat(pid);
    if (match(s) && !Ended(s)) live.push_back(pid);
  }
  return live;
}

}  // namespace

std::vector<pid_t> LiveProcessesOfSession(pid_t sid) {
  return LiveProcesses([sid](const ProcStat& s) { return s.session == sid; });
}

std::vector<pid_t> LiveProcessesOfGroup(pid_t pgid) {
  return LiveProcesses([pgid](const ProcStat& s) { return s.group == pgid; });
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace support
}  // namespace ombi
