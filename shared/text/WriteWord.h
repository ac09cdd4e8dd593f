#pragma once
// Writing tokens on the screen one by one in the current window, with the
// layout rules and the optional letter-by-letter animation.
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// Speeds: 0 whole word at once; 1, 2, 3, 4 wait 80, 50, 20, 1 ms before each
// letter; speed 2 also pauses 30 ms per letter after each word and its marks.
constexpr int kSpeedInstant = 0, kSpeedGuided = 2;

// Starts a new screen line when w, with the marks that stay with it, does not fit.
void WrapBeforeWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z);

// Writes w and the spacing after it. Esc during an animation ends all
// animation (AnimationOn becomes false).
void WriteWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z, int speed);

// Writes w and the spacing after it at once, leaving the keyboard alone: for
// redraws after which a key must still wait for the next prompt.
void PutWord(Context& ctx, std::string_view w, std::string_view n, std::string_view z);

// Draws the rows from (column, row), then blanks the rest of the last line.
void ShowRows(Context& ctx, const WordRows& rows, int row, int column, int speed);

// Draws the block's sentences from (column, row) through the dictionary.
void ShowBlock(Context& ctx, const TextBlock& block, int row, int column, int speed);

}  // namespace ombi
