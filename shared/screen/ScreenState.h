#pragma once
// The screen kit's program-wide state.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/TextScreen.h"
#include "shared/screen/Rect.h"

namespace ombi {

// One slot of a program's button table.
struct MenuItem {
  Rect place;         // screen cells
  std::string label;  // at most 12 characters
  int colour = 0;
  int hotKey = kNoKey;  // a key code: letters in upper case
  bool defined = false;
};

constexpr int kButtonSlots = 20;

// The clock draws itself when its text changes: the screen's cells are its
// memory of what it shows.
struct ClockState {
  uint8_t mode = 0;            // 0 time of day, 2 stopwatch running
  int32_t stopwatchStart = 0;  // seconds since midnight
  long heldMsAtStart = 0;      // the platform's held time when the stopwatch started
};

struct ScreenSaveState {
  bool saved = false;
  bool monochrome = false;
  std::vector<Cell> savedPicture;    // rows 3 to 22
  std::vector<Cell> coveredPicture;  // what a review covers
};

// A key read ahead of its prompt, with the shift state that came with it.
struct KeptKey {
  int key = 0;
  uint8_t shift = 0;
};

struct ScreenState {
  // Remembered window (screen coordinates).
  int winLeft = 1, winTop = 1, winRight = kScreenCols, winBottom = kScreenRows;
  int currentRole = 0, previousRole = 0;
  // Mouse and cursor.
  bool mouseInUse = false;
  int clickCol = 0, clickRow = 0;  // cell of the last click in the pickers
  CursorShape savedShape;
  // Menu bar.
  std::array<MenuItem, kButtonSlots + 1> buttons{};  // slots 1 to 20
  int lastKey = 0;  // the last key MenuSelect read, letters in upper case
  // HoldCursor.
  int heldCol = 1, heldRow = 1;
  ClockState clock;
  ScreenSaveState save;
  // Keys typed while a mouse button was held, in order, for the prompts
  // after the release: dropping the keys typed while busy leaves them be.
  std::deque<KeptKey> keptKeys;
};

}  // namespace ombi
