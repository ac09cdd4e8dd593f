#pragma once
// How much a connection may type: a bucket of bytes that refills at a fixed
// rate. A connection that sends faster is not cut off: its next message is
// read only once the bucket has refilled, so the browser simply waits.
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

 private:
  double rate_;  // bytes per second
  double capacity_;
  double level_;
  Clock::time_point last_;
};

}  // namespace ombi::web
