/*
 * Works without a timer: each call first adds what the time since the last call has earned, up to
 * the capacity.
 */
#include "web/InputBudget.h"

#include <algorithm>
#include <cmath>

namespace ombi::web {

InputBudget::InputBudget(int bytesPerSecond, Clock::time_point now)
    : rate_(bytesPerSecond), capacity_(4.0 * bytesPerSecond), level_(capacity_), last_(now) {}

void InputBudget::Refill(Clock::time_point now) {
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  level_ = std::min(capacity_, level_ + std::max(0.0, elapsed) * rate_);
}

bool InputBudget::TryTake(long n, Clock::time_point now) {
  Refill(now);
  if (level_ < static_cast<double>(n)) return false;
  level_ -= static_cast<double>(n);
  return true;
}

std::chrono::milliseconds InputBudget::Take(long n, Clock::time_point now) {
  Refill(now);
  level_ -= static_cast<double>(n);
  if (level_ >= 0) return std::chrono::milliseconds(0);
  // Take may leave the level below zero, and the debt sets the wait: at rate 100, a level of -50
  // gives 500 ms.
  return std::chrono::milliseconds(static_cast<long>(std::ceil(-level_ / rate_ * 1000.0)));
}

}  // namespace ombi::web
