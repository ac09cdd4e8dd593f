#pragma once
// Keys as every prompt reads them, in one encoding: their named codes, the
// one table of their names, and the letters typed on Alt keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

class Platform;

// Shift-state bits, as the PC keyboard service reports them.
constexpr uint8_t kRightShift = 0x01;
constexpr uint8_t kLeftShift = 0x02;
constexpr uint8_t kCtrl = 0x04;
constexpr uint8_t kAlt = 0x08;

// Scan codes of the extended keys.
namespace scan {
constexpr uint8_t kShiftTab = 15;
constexpr uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
constexpr uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118;
constexpr uint8_t kCtrlHome = 119, kCtrlPgUp = 132;
constexpr uint8_t kAlt1 = 120;  // Alt+1 .. Alt+0 are 120 .. 129
constexpr uint8_t kAltMinus = 130, kAltEquals = 131;
}  // namespace scan

// A key code: an ordinary key is its code-page-850 byte (0 to 255), an
// extended key kExtended plus its scan code. The platform delivers an
// extended key as the byte 0 then its scan code; ReadKeyCode reads it whole.
constexpr int kExtended = 256;
constexpr int kNoKey = -1;  // no key is this one (a button chosen by clicks only)

constexpr int ExtendedKey(uint8_t scanCode) { return kExtended + scanCode; }
constexpr bool IsExtended(int key) { return key >= kExtended; }
constexpr uint8_t ScanCodeOf(int key) { return static_cast<uint8_t>(key - kExtended); }

// The codes of the keys the programs test.
namespace key {
constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = ' ';
constexpr int kShiftTab = ExtendedKey(scan::kShiftTab);
constexpr int kF1 = ExtendedKey(scan::kF1), kF2 = ExtendedKey(scan::kF2);
constexpr int kF10 = ExtendedKey(scan::kF10), kF11 = ExtendedKey(scan::kF11);
constexpr int kF12 = ExtendedKey(scan::kF12);
constexpr int kHome = ExtendedKey(scan::kHome), kEnd = ExtendedKey(scan::kEnd);
constexpr int kUp = ExtendedKey(scan::kUp), kDown = ExtendedKey(scan::kDown);
constexpr int kLeft = ExtendedKey(scan::kLeft), kRight = ExtendedKey(scan::kRight);
constexpr int kPgUp = ExtendedKey(scan::kPgUp), kPgDn = ExtendedKey(scan::kPgDn);
constexpr int kIns = ExtendedKey(scan::kIns), kDel = ExtendedKey(scan::kDel);
constexpr int kCtrlLeft = ExtendedKey(scan::kCtrlLeft);
constexpr int kCtrlRight = ExtendedKey(scan::kCtrlRight);
constexpr int kCtrlHome = ExtendedKey(scan::kCtrlHome), kCtrlEnd = ExtendedKey(scan::kCtrlEnd);
constexpr int kCtrlPgUp = ExtendedKey(scan::kCtrlPgUp);
constexpr int kCtrlPgDn = ExtendedKey(scan::kCtrlPgDn);
}  // namespace key

// Reads one whole key from the platform (waiting for it when none is there).
int ReadKeyCode(Platform& platform);

// The bytes the platform delivers for a key code: one byte, or 0 then the
// scan code.
std::string PcBytesOf(int key);

// A key with the shift state its name stands for.
struct NamedKey {
  int key = kNoKey;
  uint8_t shift = 0;
  bool operator==(const NamedKey&) const = default;
};

// The key of a name, the names compared without regard to case: "Enter",
// "Esc", "Tab", "Backspace", "Space", "Up", "Down", "Left", "Right", "Home",
// "End", "PgUp", "PgDn", "Ins", "Del", "F1".."F12", "Shift-", "Ctrl-" and
// "Alt-" with the function keys, "Shift-Tab", "Shift-Ins", "Shift-Del",
// "Shift-Enter", "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End",
// "Ctrl-PgUp", "Ctrl-PgDn", "Ctrl-PrtSc", "Ctrl-A".."Ctrl-Z",
// "Alt-A".."Alt-Z", "Alt-0".."Alt-9", "Alt-Minus", "Alt-Equals".
std::optional<NamedKey> KeyByName(std::string_view name);

// The name of a key from the same table, the one given with its shift state
// when there are several ("Shift-Ins"), else the first ("Ins"); empty for a
// key without a name (a character).
std::string_view NameOfKey(int key, uint8_t shift = 0);

// Scan code of the key of a letter (A..Z, any case) as Alt sends it, 0 if
// not a letter.
uint8_t AltLetterScan(char letter);

// The code-page-850 letter an Alt key types: Alt with E, U, I, O, A, S, J, N,
// M, and the number-row keys 5 and minus give é ú í ó á ß ¿ ñ ¡ « ». 0 for
// other scan codes.
char AltLetter(uint8_t scanCode);

}  // namespace ombi
