#pragma once
// File writes that fail as on a full disk (or in a read-only classroom), for
// root too: a limit on the size of the files the process writes, its signal
// ignored, for as long as the guard lives. Creating and removing files still
// works; a file may grow to limit bytes.
#include <signal.h>
#include <sys/resource.h>

namespace ombi {
namespace support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit lim{limit, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

}  // namespace support
}  // namespace ombi
