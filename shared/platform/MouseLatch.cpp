#include "shared/platform/MouseLatch.h"

namespace ombi {

bool MouseLatch::Report(const MouseState& s) {
  Entry& back = queue_.back();
  if (s == back.state) return false;
  const Entry next{s, s.buttons != back.state.buttons, false};
  // A change nobody has seen stays; a move, or what was already seen, is
  // simply replaced by the newer report.
  if (back.change && !back.seen && queue_.size() < kMaxQueued)
    queue_.push_back(next);
  else
    back = Entry{s, next.change || (back.change && !back.seen), false};
  return true;
}

void MouseLatch::Set(const MouseState& s) { queue_.assign(1, Entry{s, false, true}); }

int MouseLatch::Look() {
  if (Pending() && (Current().buttons != 0 || waited_)) queue_.pop_front();
  queue_.front().seen = true;
  waited_ = false;
  return queue_.front().state.buttons;
}

}  // namespace ombi
