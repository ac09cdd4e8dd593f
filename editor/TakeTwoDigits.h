#pragma once
// The editor's two-character number field: the catalogue number of an
// exercise, a minimum word length, an erase advance.
#include <string>

#include "shared/screen/WaitEvent.h"

namespace ombi {

struct Context;

// The field's text and cursor (1 or 2) while it is edited.
struct TwoDigits {
  std::string text = "  ";
  int pos = 1;
};

// The number shown in two characters: two blanks for a negative one, and for
// one that two characters cannot hold.
TwoDigits TwoDigitsOf(int number);

// What one key does to the field: a digit or a blank replaces the character at
// the cursor (at the first position the field is cleared first, unless the
// character is already there) and moves the cursor on; Backspace deletes the
// character before the cursor; Left and Right move within the two positions.
// False for a key the field does not take.
bool TwoDigitsKey(TwoDigits& field, int key);

// The text without its trailing blanks as a number (leading blanks allowed,
// at most 4 digits); -1 when it is none.
int TwoDigitsValue(const std::string& text);

enum class TwoDigitsEnd {
  Entered,    // Enter with a number that is not negative
  Cancelled,  // Escape
  Clicked,    // a mouse click, in click
};

// Edits number at the cursor of the current window, in colour role 1; after
// each key number is the text's value. Enter ends the field only with a
// number that is not negative.
TwoDigitsEnd TakeTwoDigits(Context& ctx, int& number, InputEvent* click = nullptr);

}  // namespace ombi
