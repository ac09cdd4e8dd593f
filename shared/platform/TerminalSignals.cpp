/*
 * The recording handlers set bits in one process-wide atomic word, so that ordinary code can act
 * on them later, outside handler context. Install keeps the actions it replaces and Uninstall puts
 * them back. In between, a recorded signal also writes a byte to a pipe: a poll() on WakeFd()
 * returns, DrainWake empties the pipe and TakeSignals claims the bits. Crash signals take another
 * path: FatalSignal restores the terminal from settings copied at install, then raises the signal
 * again.
 */
#include "shared/platform/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace ombi {
namespace {

std::atomic<unsigned> gPending{0};
int gPipe[2] = {-1, -1};

struct FatalRestore {
  volatile sig_atomic_t armed = 0;
  int inFd = 0, outFd = 1;
  termios saved{};
};
FatalRestore gFatal;

unsigned BitOf(int sig) {
  switch (sig) {
    case SIGINT:
      return signal_bit::kInt;
    case SIGTERM:
      return signal_bit::kTerm;
    case SIGHUP:
      return signal_bit::kHup;
    case SIGWINCH:
      return signal_bit::kWinch;
    case SIGTSTP:
      return signal_bit::kTstp;
    case SIGCONT:
      return signal_bit::kCont;
    default:
      return 0;
  }
}

extern "C" void RecordSignal(int sig) {
  // write() may change errno, and the interrupted code may be about to read its own.
  const int saved = errno;
  gPending.fetch_or(BitOf(sig));
  if (gPipe[1] >= 0) {
    const char c = 's';
    [[maybe_unused]] ssize_t n = write(gPipe[1], &c, 1);
  }
  errno = saved;
}

// The input notice needs no pipe: a waiting poll() watches the terminal itself.
extern "C" void RecordInputNote(int) { gPending.fetch_or(signal_bit::kInputNote); }

extern "C" void FatalSignal(int sig) {
  if (gFatal.armed) {
    [[maybe_unused]] ssize_t n = write(gFatal.outFd, kRestoreSequence, sizeof kRestoreSequence - 1);
    // Keys and mouse reports the program never read would reach the shell.
    tcflush(gFatal.inFd, TCIFLUSH);
    tcsetattr(gFatal.inFd, TCSANOW, &gFatal.saved);
  }
  // The handler was installed to reset itself: this raise ends the program
  // the way the signal would have.
  raise(sig);
}

}  // namespace

void TerminalSignals::Install(int inFd, int outFd, const termios& saved) {
  if (installed_) return;
  if (pipe(gPipe) == 0) {
    for (int fd : gPipe) {
      // Non-blocking at both ends: a full pipe must not hang the handler, and DrainWake must come
      // back once the pipe is empty.
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  // Bits left from an earlier installation go before the handlers are set; clearing afterwards
  // could lose a new signal.
  gPending.store(0);
  gFatal.inFd = inFd;
  gFatal.outFd = outFd;
  gFatal.saved = saved;
  gFatal.armed = 1;
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = RecordSignal;
  sa.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kRecorded); ++i) sigaction(kRecorded[i], &sa, &recorded_[i]);
  sa.sa_handler = RecordInputNote;
  sigaction(kInputSignal, &sa, &input_);
  sa.sa_handler = FatalSignal;
  // The reset brings back the default action on entry, and SA_NODEFER keeps the signal unblocked,
  // so the raise in FatalSignal takes effect at once.
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (size_t i = 0; i < std::size(kFatal); ++i) sigaction(kFatal[i], &sa, &fatal_[i]);
  installed_ = true;
}

void TerminalSignals::Uninstall() {
  if (!installed_) return;
  gFatal.armed = 0;
  for (size_t i = 0; i < std::size(kRecorded); ++i) sigaction(kRecorded[i], &recorded_[i], nullptr);
  for (size_t i = 0; i < std::size(kFatal); ++i) sigaction(kFatal[i], &fatal_[i], nullptr);
  sigaction(kInputSignal, &input_, nullptr);
  installed_ = false;
  // Closed after the actions are put back, so that RecordSignal is no longer installed when its
  // descriptor goes.
  for (int& fd : gPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

bool TerminalSignals::SignalsPending() const {
  return installed_ && (gPending.load() & ~signal_bit::kInputNote) != 0;
}

unsigned TerminalSignals::TakeSignals() {
  // Reading and clearing are one atomic step, so a signal landing meanwhile is kept. With kInt and
  // kInputNote set (65), this returns 1 and leaves 64.
  return gPending.fetch_and(signal_bit::kInputNote) & ~signal_bit::kInputNote;
}

void TerminalSignals::Forget(unsigned bits) { gPending.fetch_and(~bits); }

bool TerminalSignals::TakeInputNote() {
  if (!(gPending.load() & signal_bit::kInputNote)) return false;
  gPending.fetch_and(~signal_bit::kInputNote);
  return true;
}

void TerminalSignals::NoteInput() { gPending.fetch_or(signal_bit::kInputNote); }

int TerminalSignals::WakeFd() const { return installed_ ? gPipe[0] : -1; }

void TerminalSignals::DrainWake() {
  char buf[64];
  while (read(gPipe[0], buf, sizeof buf) > 0) {
  }
}

void TerminalSignals::StopHere() {
  struct sigaction dfl {
  }, old{};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &dfl, &old);
  sigset_t set, prev;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // A blocked SIGTSTP would stay pending, and the raise would return without stopping.
  sigprocmask(SIG_UNBLOCK, &set, &prev);
  raise(SIGTSTP);  // stops here until the shell's fg
  sigprocmask(SIG_SETMASK, &prev, nullptr);
  sigaction(SIGTSTP, &old, nullptr);
}

}  // namespace ombi
