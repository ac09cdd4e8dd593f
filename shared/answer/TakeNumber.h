#pragma once
// The two-column number field.
#include <cstdint>

#include "shared/answer/TakeAnswer.h"
#include "shared/screen/Windows.h"

namespace ombi {

struct Context;

// Takes a number (0 shown as two blanks) until it converts or Esc is
// pressed; F1 puts the expected number. Returns how the last input ended.
AnswerResult TakeNumber(Context& ctx, int& number, int col, int row, ColourRole role, int expected,
                        uint16_t& helpCounter);

}  // namespace ombi
