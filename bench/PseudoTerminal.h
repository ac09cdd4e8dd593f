#pragma once
// An 80 x 25 pseudo-terminal for the benchmarks that run the terminal
// platform: a thread reads and drops all it is sent, so that writing never
// blocks. The platform writes to Slave() and must be gone before this is.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <thread>

class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    ioctl(master_, TIOCSWINSZ, &ws);
    reader_ = std::thread([m = master_] {
      char buf[8192];
      while (read(m, buf, sizeof buf) > 0) {
      }
    });
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  // Closing the slave ends the reader.
  ~PseudoTerminal() {
    close(slave_);
    reader_.join();
    close(master_);
  }

  int Slave() const { return slave_; }

 private:
  int master_ = -1, slave_ = -1;
  std::thread reader_;
};
