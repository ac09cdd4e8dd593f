#pragma once
// The mouse as a program reads it: the buttons down and the pointer's cell.
// A terminal reports changes, and a press and its release may come in one
// read; kept as a bare state, such a click would be over before the program
// looked. So each change of the buttons is held until a look has seen it,
// the reports after it queued in order: every press reported is seen once,
// then its release, and a held button still reads as held. No I/O here.
#include <cstddef>
#include <deque>

namespace ombi {

struct MouseState {
  int buttons = 0;       // bit 0 left, bit 1 right, bit 2 middle
  int col = 1, row = 1;  // the terminal cell, 1-based
  bool operator==(const MouseState&) const = default;
};

class MouseLatch {
 public:
  // Past this many changes nobody has looked at, the latest reports take
  // the last one's place (a flood of reports is not kept whole).
  static constexpr size_t kMaxQueued = 64;

  // A report from the terminal; true when it changes what the program will see.
  bool Report(const MouseState& s);
  // The state set outright, nothing left to see (the reports made while the
  // screen cannot be seen).
  void Set(const MouseState& s);
  // The buttons up where the pointer is, nothing left to see (a reset, a hang-up).
  void Release() { Set({0, Current().col, Current().row}); }
  // The program looks at the buttons: a change it has seen gives way to the
  // next one queued. Buttons seen up give way only after a wait for input,
  // so that a check that the last click's button is up ("wait until
  // released") never takes the next click for a held button.
  int Look();
  // The program waits for input.
  void Waited() { waited_ = true; }
  // The state of the last look (the pointer of the click being handled).
  const MouseState& Current() const { return queue_.front().state; }
  // A change is queued behind one already seen: a wait ends at once.
  bool Pending() const { return queue_.size() > 1 && queue_.front().seen; }

 private:
  struct Entry {
    MouseState state;
    bool change = false;  // its buttons differ from the entry before it
    bool seen = true;
  };
  std::deque<Entry> queue_{Entry{}};
  bool waited_ = false;  // a wait for input since the last look
};

}  // namespace ombi
