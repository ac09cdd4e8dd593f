#pragma once
// The answer field's state that spans inputs: the help count of the word
// that a letter-placing help is completing.
#include <cstdint>

namespace ombi {

struct AnswerState {
  // Help presses since the last word that a letter-placing help completed.
  uint16_t wordHelpCount = 0;
};

}  // namespace ombi
