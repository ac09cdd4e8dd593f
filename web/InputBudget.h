#pragma once
// A bucket that refills at a fixed rate. How much a connection may type: a
// connection that sends faster is not cut off, its next message is read only
// once the bucket has refilled, so the browser simply waits. Also how many
// programs an address may start, and how many passwords are checked.
#include <chrono>

namespace ombi::web {

class InputBudget {
 public:
  using Clock = std::chrono::steady_clock;
  // The bucket holds four seconds' worth, enough for a burst of typing or a
  // pasted line.
  InputBudget(int bytesPerSecond, Clock::time_point now);

  // Takes n bytes; gives how long to wait before the next read (zero while
  // the bucket is not empty).
  std::chrono::milliseconds Take(long n, Clock::time_point now);
  // Takes n only when the bucket holds them; false leaves it as it was.
  bool TryTake(long n, Clock::time_point now);

 private:
  void Refill(Clock::time_point now);

  double rate_;  // bytes per second
  double capacity_;
  double level_;
  Clock::time_point last_;
};

}  // namespace ombi::web
