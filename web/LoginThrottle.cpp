/*
 * Decides if a password may be checked now. The caller runs Ask first and reports a checked
 * password through Wrong or Right; the run of wrong ones sets the wait that the next Ask returns.
 * Refusals are counted too, and TakeSummaries hands the counts out and starts them again at zero.
 */
#include "web/LoginThrottle.h"

#include <algorithm>

namespace ombi::web {

LoginThrottle::LoginThrottle(Rules rules, Clock::time_point now)
    : rules_(rules), checks_(rules.checksPerSecond, now) {}

LoginThrottle::Clock::duration LoginThrottle::DelayAfter(int wrongInRow) const {
  if (wrongInRow < rules_.freeTries) return Clock::duration::zero();
  Clock::duration d = rules_.firstDelay;
  // With the default rules the 5th wrong try gives 1 s, the 6th 2 s, the 13th 256 s; the 14th
  // doubles to 512 s and is cut to 300 s below. Stopping at the cap also keeps a long run from
  // overflowing d.
  for (int i = rules_.freeTries; i < wrongInRow && d < rules_.longestDelay; ++i) d *= 2;
  return std::min(d, rules_.longestDelay);
}

LoginThrottle::Clock::duration LoginThrottle::Ask(const std::string& address,
                                                  Clock::time_point now) {
  Clock::duration wait = Clock::duration::zero();
  const auto it = addresses_.find(address);
  if (it != addresses_.end() && now - it->second.lastWrong >= rules_.forgetAfter) {
    // The counts move to gone_ before the entry goes, or the next summary would miss them.
    gone_.push_back({address, it->second.wrong, it->second.refused});
    addresses_.erase(it);
  } else if (it != addresses_.end()) {
    const Clock::time_point free = it->second.lastWrong + DelayAfter(it->second.wrongInRow);
    if (now < free) wait = free - now;
  }
  // The shared budget is asked only when the address itself need not wait, so its refused tries
  // use up none of the others' checks.
  if (wait == Clock::duration::zero() && !checks_.TryTake(1, now)) wait = std::chrono::seconds(1);
  if (wait > Clock::duration::zero()) {
    // An address not remembered is not added for a refusal: those are not
    // capped.
    const auto known = addresses_.find(address);
    ++(known != addresses_.end() ? known->second.refused : othersRefused_);
  }
  return wait;
}

void LoginThrottle::Wrong(const std::string& address, Clock::time_point now) {
  Address& a = addresses_[address];
  ++a.wrongInRow;
  ++a.wrong;
  a.lastWrong = now;
}

void LoginThrottle::Right(const std::string& address) {
  const auto it = addresses_.find(address);
  // Only the run ends here; wrong and refused stay for the next summary.
  if (it != addresses_.end()) it->second.wrongInRow = 0;
}

void LoginThrottle::Forget(Clock::time_point now) {
  for (auto it = addresses_.begin(); it != addresses_.end();) {
    if (now - it->second.lastWrong >= rules_.forgetAfter && it->second.wrong == 0 &&
        it->second.refused == 0)
      it = addresses_.erase(it);
    else
      ++it;
  }
}

std::vector<LoginThrottle::Summary> LoginThrottle::TakeSummaries(Clock::time_point now) {
  std::vector<Summary> out;
  out.swap(gone_);
  if (othersRefused_ > 0) out.push_back({"*", 0, othersRefused_});
  othersRefused_ = 0;
  for (auto& [address, a] : addresses_) {
    if (a.wrong == 0 && a.refused == 0) continue;
    out.push_back({address, a.wrong, a.refused});
    a.wrong = a.refused = 0;
  }
  // Forget keeps entries with counts, so it must follow the loop that zeroes them.
  Forget(now);
  return out;
}

}  // namespace ombi::web
