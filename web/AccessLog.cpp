/*
 * Builds the access log's lines and writes them to standard error, with text taken from the
 * request filtered on the way.
 */
#include "web/AccessLog.h"

#include <unistd.h>

#include <ctime>

#include "web/Routes.h"

namespace ombi::web {

std::string LoggedPath(std::string_view target) {
  constexpr size_t kMax = 200;
  const std::string_view path = TargetPath(target);
  if (path.empty()) return "-";
  std::string out;
  // A blank is replaced too, so a path cannot look like several fields of the line.
  for (char c : path.substr(0, kMax)) out += c > ' ' && c < 127 ? c : '?';
  if (path.size() > kMax) out += "...";
  return out;
}

std::string AccessLine(std::string_view when, std::string_view peer, std::string_view method,
                       std::string_view target, int status, std::string_view note) {
  std::string line(when);
  line += ' ';
  line += peer;
  line += ' ';
  // The method also comes from the request, so it gets the same filter and length limit.
  line += LoggedPath(method);
  line += ' ';
  line += LoggedPath(target);
  line += ' ';
  line += std::to_string(status);
  if (!note.empty()) {
    line += ' ';
    line += note;
  }
  return line;
}

std::string LogTime() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

void WriteLogLine(const std::string& line) {
  const std::string out = line + "\n";
  for (size_t done = 0; done < out.size();) {
    const ssize_t n = write(2, out.data() + done, out.size() - done);
    // The loop continues after a partial write, but a failed one drops the rest of the line.
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace ombi::web
