/*
 * Translates keys between the bytes the platform delivers, a single integer code, and readable
 * names with a shift state. Both name lookups scan one table that is built on first use, forwards
 * by name or by code, so the order of its entries decides which name wins when several share a
 * code. Two smaller tables serve the Alt keys: one gives the scan code of a letter's key, the
 * other the accented letter or sign that a scan code types.
 */
#include "shared/platform/KeyCodes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <vector>

#include "shared/platform/Platform.h"

namespace ombi {
namespace {

struct KeyNameEntry {
  int key;
  uint8_t shift;
  std::string_view name;
};

// Every named key, the plain name of a key before its other names.
const std::vector<KeyNameEntry>& KeyNames() {
  // Entries without a shift state must stay ahead of others with the same code, because NameOfKey
  // falls back on the first match. Code 8 is both Backspace and Ctrl-H, and 13 is Enter,
  // Shift-Enter and Ctrl-M.
  static const std::vector<KeyNameEntry> kTable = [] {
    std::vector<KeyNameEntry> t = {
        {key::kBackspace, 0, "Backspace"}, {key::kTab, 0, "Tab"},
        {key::kEnter, 0, "Enter"},         {key::kEsc, 0, "Esc"},
        {key::kSpace, 0, "Space"},         {key::kEnter, kLeftShift, "Shift-Enter"},
    };
    // Names in one call take consecutive codes from first upwards, so a gap in the codes needs a
    // new call, and a name inserted mid-list shifts all those after it.
    auto row = [&t](int first, uint8_t shift, std::initializer_list<std::string_view> names) {
      for (std::string_view n : names) t.push_back({first++, shift, n});
    };
    auto ext = [&row](uint8_t firstScan, uint8_t shift,
                      std::initializer_list<std::string_view> names) {
      // Scan code 16 starts at 256 + 16 = 272 for Alt-Q, so Alt-W is 273.
      row(ExtendedKey(firstScan), shift, names);
    };
    row(1, kCtrl,
        {"Ctrl-A", "Ctrl-B", "Ctrl-C", "Ctrl-D", "Ctrl-E", "Ctrl-F", "Ctrl-G", "Ctrl-H", "Ctrl-I",
         "Ctrl-J", "Ctrl-K", "Ctrl-L", "Ctrl-M", "Ctrl-N", "Ctrl-O", "Ctrl-P", "Ctrl-Q", "Ctrl-R",
         "Ctrl-S", "Ctrl-T", "Ctrl-U", "Ctrl-V", "Ctrl-W", "Ctrl-X", "Ctrl-Y", "Ctrl-Z"});
    ext(15, kLeftShift, {"Shift-Tab"});
    ext(16, kAlt,
        {"Alt-Q", "Alt-W", "Alt-E", "Alt-R", "Alt-T", "Alt-Y", "Alt-U", "Alt-I", "Alt-O", "Alt-P"});
    ext(30, kAlt,
        {"Alt-A", "Alt-S", "Alt-D", "Alt-F", "Alt-G", "Alt-H", "Alt-J", "Alt-K", "Alt-L"});
    ext(44, kAlt, {"Alt-Z", "Alt-X", "Alt-C", "Alt-V", "Alt-B", "Alt-N", "Alt-M"});
    ext(59, 0, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"});
    ext(71, 0, {"Home", "Up", "PgUp"});
    ext(75, 0, {"Left"});
    ext(77, 0, {"Right"});
    ext(79, 0, {"End", "Down", "PgDn", "Ins", "Del"});
    // The same codes as plain Ins and Del, 338 and 339; only the shift state tells these entries
    // apart.
    ext(82, kLeftShift, {"Shift-Ins", "Shift-Del"});
    ext(84, kLeftShift,
        {"Shift-F1", "Shift-F2", "Shift-F3", "Shift-F4", "Shift-F5", "Shift-F6", "Shift-F7",
         "Shift-F8", "Shift-F9", "Shift-F10"});
    ext(94, kCtrl,
        {"Ctrl-F1", "Ctrl-F2", "Ctrl-F3", "Ctrl-F4", "Ctrl-F5", "Ctrl-F6", "Ctrl-F7", "Ctrl-F8",
         "Ctrl-F9", "Ctrl-F10"});
    ext(104, kAlt,
        {"Alt-F1", "Alt-F2", "Alt-F3", "Alt-F4", "Alt-F5", "Alt-F6", "Alt-F7", "Alt-F8", "Alt-F9",
         "Alt-F10"});
    ext(114, kCtrl,
        {"Ctrl-PrtSc", "Ctrl-Left", "Ctrl-Right", "Ctrl-End", "Ctrl-PgDn", "Ctrl-Home"});
    ext(120, kAlt,
        {"Alt-1", "Alt-2", "Alt-3", "Alt-4", "Alt-5", "Alt-6", "Alt-7", "Alt-8", "Alt-9", "Alt-0",
         "Alt-Minus", "Alt-Equals"});
    ext(132, kCtrl, {"Ctrl-PgUp"});
    ext(133, 0, {"F11", "F12"});
    ext(135, kLeftShift, {"Shift-F11", "Shift-F12"});
    ext(137, kCtrl, {"Ctrl-F11", "Ctrl-F12"});
    ext(139, kAlt, {"Alt-F11", "Alt-F12"});
    return t;
  }();
  return kTable;
}

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

struct AltEntry {
  uint8_t scan;
  // Unsigned, since these codes lie above 127.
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

int ReadKeyCode(Platform& platform) {
  const uint8_t b = platform.ReadKey();
  // A zero byte is only a prefix, so a second read must follow at once to take the scan code: 0
  // then 59 gives 315, which is F1.
  return b == 0 ? ExtendedKey(platform.ReadKey()) : b;
}

std::string PcBytesOf(int key) {
  // The count constructor is needed to hold a real zero byte. The result is two bytes long, so use
  // its size rather than treating it as a C string.
  if (IsExtended(key)) return std::string(1, '\0') + static_cast<char>(ScanCodeOf(key));
  return std::string(1, static_cast<char>(key));
}

std::optional<NamedKey> KeyByName(std::string_view name) {
  for (const KeyNameEntry& e : KeyNames())
    if (SameName(e.name, name)) return NamedKey{e.key, e.shift};
  // Alt-Shift-X: an Alt letter with Shift held (the editor's capitals).
  constexpr std::string_view kAltShift = "Alt-Shift-";
  // The length test leaves exactly one character after the prefix. "Alt-Shift-E" gives scan code
  // 18, so key 274 with Alt and left Shift set; a digit there has no letter scan code and ends in
  // nullopt.
  if (name.size() == kAltShift.size() + 1 && SameName(name.substr(0, kAltShift.size()), kAltShift))
    if (const uint8_t scan = AltLetterScan(name.back()); scan != 0)
      return NamedKey{ExtendedKey(scan), static_cast<uint8_t>(kAlt | kLeftShift)};
  return std::nullopt;
}

std::string_view NameOfKey(int key, uint8_t shift) {
  // Either Shift key names the shifted key.
  if (shift & kRightShift) shift = static_cast<uint8_t>((shift & ~kRightShift) | kLeftShift);
  std::string_view first;
  for (const KeyNameEntry& e : KeyNames()) {
    if (e.key != key) continue;
    if (e.shift == shift) return e.name;
    // Kept in case no entry has this exact shift state: Ins with Alt held is still named "Ins".
    if (first.empty()) first = e.name;
  }
  return first;
}

uint8_t AltLetterScan(char letter) {
  // Indexed by letter from A to Z, though the values follow the keyboard's rows: E is index 4 and
  // gives 18. They must agree with the Alt rows in KeyNames.
  static constexpr uint8_t kScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const int c = std::toupper(static_cast<unsigned char>(letter));
  return (c >= 'A' && c <= 'Z') ? kScans[c - 'A'] : 0;
}

char AltLetter(uint8_t scanCode) {
  for (const AltEntry& e : kAltLetters)
    if (e.scan == scanCode) return static_cast<char>(e.letter);
  // Zero means that the key types no letter here, so it cannot be used as a letter in the table.
  return 0;
}

}  // namespace ombi
