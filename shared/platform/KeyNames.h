#pragma once
// The PC key codes of the keys that the programs know, by name, and the rule
// that turns a typed Unicode character into the byte the programs receive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

// Shift-state bits, as the PC keyboard service reports them.
constexpr uint8_t kRightShift = 0x01;
constexpr uint8_t kLeftShift = 0x02;
constexpr uint8_t kCtrl = 0x04;
constexpr uint8_t kAlt = 0x08;

// Scan codes of the extended keys (they arrive as 0 then the code).
namespace scan {
constexpr uint8_t kShiftTab = 15;
constexpr uint8_t kF1 = 59, kF2 = 60, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
constexpr uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118;
constexpr uint8_t kCtrlHome = 119, kCtrlPgUp = 132;
constexpr uint8_t kAlt1 = 120;  // Alt+1 .. Alt+0 are 120 .. 129
constexpr uint8_t kAltMinus = 130, kAltEquals = 131;
}  // namespace scan

// Scan code of Alt with a letter (A..Z, any case), 0 if not a letter.
uint8_t AltLetterScan(char letter);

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
