#pragma once
// The names that scripts give the keys, with the PC bytes each stands for,
// and the rule that turns a typed Unicode character into the byte the
// programs receive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/platform/KeyCodes.h"

namespace ombi {

// The PC bytes of a named key: "Enter", "Esc", "Tab", "Backspace", "Space",
// "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del",
// "F1".."F12", "Shift-Tab", "Shift-Ins", "Shift-Del", "Shift-Enter",
// "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Ctrl-PgUp",
// "Ctrl-PgDn", "Ctrl-A".."Ctrl-Z", "Alt-A".."Alt-Z", "Alt-0".."Alt-9",
// "Alt-Minus", "Alt-Equals". Names compare without regard to case.
struct NamedKey {
  std::string bytes;
  uint8_t shift = 0;
};
std::optional<NamedKey> KeyByName(std::string_view name);

// The byte a typed character arrives as: its code-page-850 byte; typographic
// quotes as ' and ", a no-break space as a blank; -1 when it is dropped.
int TypedCharToCp850(char32_t cp);

}  // namespace ombi
