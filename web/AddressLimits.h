#pragma once
// What each client address holds and starts: its open page connections, its
// running programs, and a bucket of program starts. One address cannot take
// the places the whole class needs. An address that holds nothing and has
// started nothing for a minute is forgotten.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "web/InputBudget.h"

namespace ombi::web {

class AddressLimits {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    int connections = 1;
    int sessions = 1;
    int startsPerSecond = 1;  // four seconds' worth at once
  };
  enum class Start { Allowed, TooMany, TooFast };

  explicit AddressLimits(Limits limits) : limits_(limits) {}

  // Counts a connection, unless the address holds its limit.
  bool OpenConnection(const std::string& address, Clock::time_point now);
  void CloseConnection(const std::string& address);
  // Counts a program session when one may start.
  Start StartSession(const std::string& address, Clock::time_point now);
  void EndSession(const std::string& address);
  void Sweep(Clock::time_point now);
  size_t Addresses() const { return addresses_.size(); }

 private:
  struct Address {
    explicit Address(int rate, Clock::time_point now) : starts(rate, now), lastUse(now) {}
    int connections = 0, sessions = 0;
    InputBudget starts;
    Clock::time_point lastUse;
  };
  Address& Find(const std::string& address, Clock::time_point now);

  Limits limits_;
  std::map<std::string, Address> addresses_;
  size_t sweepAt_ = 256;
};

// One connection or session counted for an address while it lives.
class AddressHold {
 public:
  enum class Kind { Connection, Session };
  AddressHold(std::shared_ptr<AddressLimits> table, std::string address, Kind kind)
      : table_(std::move(table)), address_(std::move(address)), kind_(kind) {}
  ~AddressHold();
  AddressHold(const AddressHold&) = delete;
  AddressHold& operator=(const AddressHold&) = delete;

 private:
  std::shared_ptr<AddressLimits> table_;
  std::string address_;
  Kind kind_;
};

}  // namespace ombi::web
