#pragma once
// Letters to complete: small fields scattered over the displayed text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/answer/TakeAnswer.h"

namespace ombi {

struct Context;

constexpr int kLetterFieldsMax = 200;

struct FieldPlace {
  int col = 1, row = 1;
};

// True when the text holds a character other than blank and "_".
bool HasTypedLetters(std::string_view text);

// The fields to take: expected and places are numbered from 0 for field 1.
struct LetterFieldSet {
  int blockNumber = 1;
  int fieldCount = 0;
  const std::vector<std::string>& expected;
  const std::vector<FieldPlace>& places;
  FieldMode mode = FieldMode::kAny;
};

// Runs until every field holds its expected text, confirmed by Enter, or Esc
// is pressed; false for Esc. The help (kind 4) is charged to helpCounter.
bool TakeLetterFields(Context& ctx, const LetterFieldSet& set, uint16_t& helpCounter);

}  // namespace ombi
