#pragma once
// The signals of a program on its own terminal: handlers that only record
// what arrived (and, for a crash, give the terminal back), their
// installation, and the actions found put back. The terminal platform acts
// on what was recorded when it next looks.
#include <signal.h>
#include <termios.h>

#include <iterator>

namespace ombi {

// What the handlers record, one bit each. kInputNote is the terminal's own
// notice that input arrived.
namespace signal_bit {
constexpr unsigned kInt = 1, kTerm = 2, kHup = 4, kWinch = 8, kTstp = 16, kCont = 32,
                   kInputNote = 64;
}

// The signal of the input notice: one that every process ignores unless it
// asks for it, since the terminal may send the first notice to the whole
// foreground group before the notice is made the program's own.
constexpr int kInputSignal = SIGURG;

// A handler can reach nothing but static storage, so the bits, the
// self-pipe that wakes a waiting poll() and what a crash needs live there:
// only one instance is installed at a time.
class TerminalSignals {
 public:
  TerminalSignals() = default;
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;
  ~TerminalSignals() { Uninstall(); }

  // Records interrupt, end, hang-up, resize, stop and continue; on a crash
  // writes the restore sequence to outFd and puts saved back on inFd.
  void Install(int inFd, int outFd, const termios& saved);
  // Puts back the actions found; safe to call more than once.
  void Uninstall();
  bool Installed() const { return installed_; }

  // The bits recorded, without the input note.
  bool SignalsPending() const;
  // Takes the bits recorded, without the input note, which stays.
  unsigned TakeSignals();
  // Forgets the given bits.
  void Forget(unsigned bits);
  // Takes the input note; true when one came.
  bool TakeInputNote();
  // Counts as an input note, so that the next look reads the terminal.
  void NoteInput();

  // The end of the self-pipe that a waiting poll() watches, -1 without one.
  int WakeFd() const;
  // Empties the self-pipe after poll() found it readable.
  void DrainWake();

  // Stops the program with the default action of SIGTSTP; returns once the
  // shell continues it.
  static void StopHere();

 private:
  static constexpr int kRecorded[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
  static constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

  bool installed_ = false;
  struct sigaction recorded_[std::size(kRecorded)]{};
  struct sigaction fatal_[std::size(kFatal)]{};
  struct sigaction input_ {};
};

// Mouse off, colours and cursor back, main screen back.
inline constexpr char kRestoreSequence[] =
    "\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l";

}  // namespace ombi
