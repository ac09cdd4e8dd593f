#pragma once
// Keys as the text entry reads them, so that characters, commands and clicks
// go through one dispatch: a character to type, a command key, or a click in
// the edit area.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/TextEntry.h"
#include "shared/platform/KeyCodes.h"

namespace ombi {

struct Context;

// Where a click fell in the edit area: dc columns from its left edge (from
// 0), row dr of it (from 1).
struct AreaCell {
  int dc = 0, dr = 0;
  bool operator==(const AreaCell&) const = default;
};

struct EditKey {
  enum class Kind { None, Character, Command, Click };
  Kind kind = Kind::None;
  char ch = 0;           // Character: its code-page-850 byte
  int key = kNoKey;      // Command: the key code (shared/platform/KeyCodes.h)
  bool shifted = false;  // Command: with either Shift key down
  AreaCell cell = {};    // Click
  bool operator==(const EditKey&) const = default;
};

// What a key code read with its shift state means: a character when it is
// in accepted (the Alt letters type their characters, which must be
// accepted), a command for a control code or another extended key; None
// for a character that is not accepted.
EditKey EditKeyOf(int key, uint8_t shift, std::string_view accepted);

// Waits for a character, a command that the text entry has
// (FindEditCommand) or a click in the area; other keys and clicks elsewhere
// are waited out. The text cursor is shown meanwhile, in the normal shape
// when insert, as a block otherwise.
EditKey ReadEditKey(Context& ctx, const EditArea& area, std::string_view accepted, bool insert);

// The characters that may be typed when the caller names none.
const std::string& DefaultAcceptedCharacters();

}  // namespace ombi
