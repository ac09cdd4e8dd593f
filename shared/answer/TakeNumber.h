#pragma once
// The two-column number field.
#include <cstdint>

#include "shared/answer/TakeAnswer.h"
#include "shared/screen/Windows.h"

namespace ombi {

struct Context;

// The field, named at the call:
//   TakeNumber(ctx, n, {.col = 30, .row = 4, .role = kRoleInverse, .expected = 9}, help);
struct NumberField {
  int col = 1, row = 1;           // the first of its two cells, in the current window
  ColourRole role = kRoleNormal;  // while typing
  int expected = 0;               // what F1 puts in
};

// Takes a number (0 shown as two blanks) until it converts or Esc is
// pressed; F1 puts the expected number. Returns how the last input ended.
AnswerResult TakeNumber(Context& ctx, int& number, const NumberField& field, uint16_t& helpCounter);

}  // namespace ombi
