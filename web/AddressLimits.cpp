/*
 * Keeps one entry per client address with its open connections, running sessions and bucket of
 * starts. OpenConnection and StartSession reach the entry through Find, which creates it when
 * needed, and each success must be matched by one close or end, which the destructor of
 * AddressHold gives.
 */
#include "web/AddressLimits.h"

#include <algorithm>

namespace ombi::web {

AddressLimits::Address& AddressLimits::Find(const std::string& address, Clock::time_point now) {
  // The table is swept as it grows, so addresses seen once cannot pile up.
  if (addresses_.size() >= sweepAt_) Sweep(now);
  // An address already known keeps its counts and its bucket; the arguments serve only for a new
  // entry.
  Address& a = addresses_.try_emplace(address, limits_.startsPerSecond, now).first->second;
  a.lastUse = now;
  return a;
}

bool AddressLimits::OpenConnection(const std::string& address, Clock::time_point now) {
  Address& a = Find(address, now);
  if (a.connections >= limits_.connections) return false;
  ++a.connections;
  return true;
}

// An unknown address or a count already at zero is ignored, so the count cannot become negative.
void AddressLimits::CloseConnection(const std::string& address) {
  if (const auto it = addresses_.find(address); it != addresses_.end() && it->second.connections)
    --it->second.connections;
}

AddressLimits::Start AddressLimits::StartSession(const std::string& address,
                                                 Clock::time_point now) {
  Address& a = Find(address, now);
  // Tested before the bucket, so a refusal here uses up no start.
  if (a.sessions >= limits_.sessions) return Start::TooMany;
  if (!a.starts.TryTake(1, now)) return Start::TooFast;
  ++a.sessions;
  return Start::Allowed;
}

void AddressLimits::EndSession(const std::string& address) {
  if (const auto it = addresses_.find(address); it != addresses_.end() && it->second.sessions)
    --it->second.sessions;
}

void AddressLimits::Sweep(Clock::time_point now) {
  // A minute is far more than the starts' bucket takes to fill again.
  for (auto it = addresses_.begin(); it != addresses_.end();) {
    const Address& a = it->second;
    if (a.connections == 0 && a.sessions == 0 && now - a.lastUse >= std::chrono::minutes(1))
      it = addresses_.erase(it);
    else
      ++it;
  }
  // With 200 addresses left the next sweep comes at 400, with 10 left at 256.
  sweepAt_ = std::max<size_t>(256, 2 * addresses_.size());
}

AddressHold::~AddressHold() {
  if (kind_ == Kind::Connection)
    table_->CloseConnection(address_);
  else
    table_->EndSession(address_);
}

}  // namespace ombi::web
