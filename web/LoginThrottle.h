#pragma once
// How often the teacher's password may be tried. Per client address: after
// five wrong passwords each further try is refused for a delay that doubles
// from 1 s up to 5 minutes, and an address without a wrong try for 15
// minutes is forgotten. Over all addresses at most ten passwords a second are
// checked (forty at once). The tries are counted for the log's summary of
// each address, so that a guesser does not write one line per guess.
//
// An address is remembered only after a checked wrong password, and those
// are capped over all addresses: the table cannot outgrow the cap's rate
// times the time to forget.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "web/InputBudget.h"

namespace ombi::web {

class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;
  struct Rules {
    int freeTries = 5;
    Clock::duration firstDelay = std::chrono::seconds(1);
    Clock::duration longestDelay = std::chrono::minutes(5);
    Clock::duration forgetAfter = std::chrono::minutes(15);
    int checksPerSecond = 10;
  };

  explicit LoginThrottle(Rules rules, Clock::time_point now);

  // Before a password from address is checked: zero when it may be, else the
  // time to wait (the refusal is counted).
  Clock::duration Ask(const std::string& address, Clock::time_point now);
  void Wrong(const std::string& address, Clock::time_point now);
  void Right(const std::string& address);

  struct Summary {
    std::string address;
    long wrong = 0, refused = 0;
  };
  // The counts since the last call, for each address that tried (refusals
  // of addresses not remembered under "*"); also forgets the addresses whose
  // time is up.
  std::vector<Summary> TakeSummaries(Clock::time_point now);

 private:
  struct Address {
    int wrongInRow = 0;
    Clock::time_point lastWrong;
    long wrong = 0, refused = 0;  // since the last summary
  };
  Clock::duration DelayAfter(int wrongInRow) const;
  void Forget(Clock::time_point now);

  Rules rules_;
  InputBudget checks_;
  std::map<std::string, Address> addresses_;
  std::vector<Summary> gone_;  // counts of forgotten addresses, not yet summarised
  long othersRefused_ = 0;
};

}  // namespace ombi::web
