#pragma once
// The one input layer above the platform: every prompt waits here for a key
// or a click, the header clock kept running and the idle wait done by the
// platform, so that nobody typing costs no CPU.
#include <cstdint>

#include "shared/screen/Clock.h"
#include "shared/screen/ScreenUse.h"

namespace ombi {

struct InputEvent {
  enum class Kind { Key, Click };
  Kind kind = Kind::Key;
  int key = 0;                       // Key: its code (shared/platform/KeyCodes.h)
  uint8_t shift = 0;                 // Key: the shift state that came with it
  int buttons = 0;                   // Click: the buttons down (bit 0 left, bit 1 right)
  int col = 0, row = 0;              // Click: the cell, relative to the current window
  int screenCol = 0, screenRow = 0;  // Click: the same cell on the screen

  bool IsKey() const { return kind == Kind::Key; }
};

struct WaitOptions {
  // A mouse button down ends the wait too (with the mouse in use); the
  // pointer is shown while waiting.
  bool clicks = true;
  // The pointer is hidden again when the wait ends (the menu hides it only
  // after showing the chosen button pressed).
  bool hidePointer = true;
  uint8_t clockMode = kClockKeep;  // how the header clock runs meanwhile
};

// Waits for the next key or click. Keys already waiting are taken first, and
// the keyboard wins over the mouse. A click is not waited out: callers that
// need the button up call WaitMouseReleased.
InputEvent WaitEvent(ScreenUse use, const WaitOptions& options = {});

// Takes the keys waiting on the platform into the kept keys, which come
// first and which DropWaitingKeys leaves be (typed while a button was held).
void KeepWaitingKeys(ScreenUse use);

// A key is waiting, kept or on the platform.
bool KeyWaiting(ScreenUse use);

// The next key when one is waiting, read whole; kNoKey when none is.
int TakeWaitingKey(ScreenUse use);

// Reads and drops every key waiting on the platform (typed while the
// program was busy); the kept keys stay.
void DropWaitingKeys(ScreenUse use);

}  // namespace ombi
