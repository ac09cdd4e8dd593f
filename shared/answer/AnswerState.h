#pragma once
// The answer field's program-wide results, read by the callers after each
// input, and the help count that spans words.
#include <cstdint>

namespace ombi {

struct AnswerState {
  bool helpUsed = false;   // HelpUsed: F1 was pressed during the last input
  bool escaped = false;    // Escaped: the last input ended with Esc
  bool leftField = false;  // LeftField: the last event was the left arrow
  bool confirmed = false;  // Confirmed: the last input ended with Enter
  int clickButtons = 0;    // ClickButtons: buttons of the event that ended the wait, 0 for a key
  int lastClickCol = 0;    // LastClick, relative to the window of the field
  int lastClickRow = 0;
  // Help presses since the last word that a letter-placing help completed.
  uint16_t wordHelpCount = 0;
};

}  // namespace ombi
