/*
 * Joins the platform's one- or two-byte keys into single key codes, and holds the tables that name
 * keys and link Alt keys to letters. Extended keys are looked up by bare scan code, without the
 * kExtended offset that ReadKeyCode adds. The tables are constants, so the lookups share no
 * changing state.
 */
#include "shared/platform/KeyCodes.h"

#include <array>
#include <cctype>
#include <initializer_list>

#include "shared/platform/Platform.h"

namespace ombi {
namespace {

constexpr int kLastNamedScan = 140;

// Extended keys by scan code; unnamed codes stay empty and read as "0".
constexpr std::array<std::string_view, kLastNamedScan + 1> ScanNames() {
  std::array<std::string_view, kLastNamedScan + 1> t{};
  // Fills consecutive codes from first. As the table is built at compile time, a row running past
  // its end fails to compile.
  auto row = [&t](int first, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) t[first++] = n;
  };
  row(15, {"Shift-Tab", "Alt-Q", "Alt-W", "Alt-E", "Alt-R", "Alt-T", "Alt-Y", "Alt-U", "Alt-I",
           "Alt-O", "Alt-P"});
  row(30, {"Alt-A", "Alt-S", "Alt-D", "Alt-F", "Alt-G", "Alt-H", "Alt-J", "Alt-K", "Alt-L"});
  row(44, {"Alt-Z", "Alt-X", "Alt-C", "Alt-V", "Alt-B", "Alt-N", "Alt-M"});
  row(59, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"});
  row(71, {"Home", "H", "PgUp"});
  row(75, {"G"});
  row(77, {"D"});
  row(79, {"END", "B", "PgDn", "Ins", "Del"});
  row(84, {"Shift-F1", "Shift-F2", "Shift-F3", "Shift-F4", "Shift-F5", "Shift-F6", "Shift-F7",
           "Shift-F8", "Shift-F9", "Shift-F10"});
  row(94, {"Ctrl-F1", "Ctrl-F2", "Ctrl-F3", "Ctrl-F4", "Ctrl-F5", "Ctrl-F6", "Ctrl-F7", "Ctrl-F8",
           "Ctrl-F9", "Ctrl-F10"});
  row(104, {"Alt-F1", "Alt-F2", "Alt-F3", "Alt-F4", "Alt-F5", "Alt-F6", "Alt-F7", "Alt-F8",
            "Alt-F9", "Alt-F10"});
  row(114, {"Ctrl-PrtSc", "Ctrl-g", "Ctrl-d", "Ctrl-END", "Ctrl-PgDn", "Ctrl-Home"});
  row(120, {"Alt-1", "Alt-2", "Alt-3", "Alt-4", "Alt-5", "Alt-6", "Alt-7", "Alt-8", "Alt-9",
            "Alt-0", "Alt--", "Alt-="});
  // Nine names from 132 end at 140, which is kLastNamedScan; a longer row needs that constant
  // raised.
  row(132, {"Ctrl-PgUp", "F11", "F12", "Shift-F11", "Shift-F12", "Ctrl-F11", "Ctrl-F12", "Alt-F11",
            "Alt-F12"});
  return t;
}

constexpr auto kScanNames = ScanNames();

constexpr std::string_view kControlNames[33] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "TS",  "US",  "SP"};

// The letter is a code-page-850 byte.
struct AltEntry {
  uint8_t scan;
  uint8_t letter;
};
constexpr AltEntry kAltLetters[] = {
    {18, 130},   // Alt+E é
    {22, 163},   // Alt+U ú
    {23, 161},   // Alt+I í
    {24, 162},   // Alt+O ó
    {30, 160},   // Alt+A á
    {31, 225},   // Alt+S ß
    {36, 168},   // Alt+J ¿
    {49, 164},   // Alt+N ñ
    {50, 173},   // Alt+M ¡
    {124, 174},  // Alt+5 «
    {130, 175},  // Alt+minus »
};

}  // namespace

// The bytes 0, 59 give 256 + 59 = 315, F1. A leading 0 always takes a second read, so 0 itself is
// never returned.
int ReadKeyCode(Platform& platform) {
  const uint8_t b = platform.ReadKey();
  return b == 0 ? ExtendedKey(platform.ReadKey()) : b;
}

uint8_t AltLetterScan(char letter) {
  static constexpr uint8_t kScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  // The cast keeps toupper defined for bytes from 128 up. 'o' becomes 'O', index 14, scan code 24.
  const int c = std::toupper(static_cast<unsigned char>(letter));
  return (c >= 'A' && c <= 'Z') ? kScans[c - 'A'] : 0;
}

// Where char is signed the letters come back negative, so test against 0 for no letter, not for a
// positive value.
char AltLetter(uint8_t scanCode) {
  for (const AltEntry& e : kAltLetters)
    if (e.scan == scanCode) return static_cast<char>(e.letter);
  return 0;
}

std::string_view ScanCodeName(uint8_t scanCode) {
  // The range test must come first, as it guards the index. Gaps such as 74 also read as "0".
  if (scanCode > kLastNamedScan || kScanNames[scanCode].empty()) return "0";
  return kScanNames[scanCode];
}

std::string_view ControlCodeName(uint8_t code) {
  return code <= 32 ? kControlNames[code] : std::string_view();
}

}  // namespace ombi
