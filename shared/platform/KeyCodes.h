#pragma once
// Keys as every prompt reads them, in one encoding, and the tables of their
// names and of the letters typed on Alt keys.
#include <cstdint>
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

// Reads one whole key from the platform (waiting for it when none is there).
int ReadKeyCode(Platform& platform);

// Scan code of the key of a letter (A..Z, any case) as Alt sends it, 0 if
// not a letter.
uint8_t AltLetterScan(char letter);

// The code-page-850 letter an Alt key types: Alt with E, U, I, O, A, S, J, N,
// M, and the number-row keys 5 and minus give é ú í ó á ß ¿ ñ ¡ « ». 0 for
// other scan codes.
char AltLetter(uint8_t scanCode);

// The name of an extended key ("F1", "Ctrl-PgDn", "Alt-E"; the arrows are
// "H", "B", "G" and "D"), "0" for a scan code without a key.
std::string_view ScanCodeName(uint8_t scanCode);

// The name of a control code 0 to 31 and of the blank (32): "NUL" .. "US",
// "SP"; empty for other codes.
std::string_view ControlCodeName(uint8_t code);

}  // namespace ombi
