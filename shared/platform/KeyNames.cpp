/*
 * Holds two separate lookups: a key's name to its bytes and shift state, and a typed character to
 * one code-page byte. KeyByName lower-cases the name, tries a table of whole names, then the
 * patterns for function, Ctrl and Alt keys. TypedCharToCp850 is what KeyDecoder calls for UTF-8
 * input and for keys sent as character codes.
 */
#include "shared/platform/KeyNames.h"

#include <algorithm>
#include <cctype>

#include "shared/platform/Cp850.h"

namespace ombi {
namespace {

// The zero byte needs the count constructor: a "\0" literal would give an empty string and lose
// the extended-key mark.
std::string Ext(uint8_t code) { return std::string(1, '\0') + static_cast<char>(code); }

std::string Lower(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return r;
}

}  // namespace

std::optional<NamedKey> KeyByName(std::string_view name) {
  const std::string n = Lower(name);
  struct Entry {
    const char* name;
    std::string bytes;
    uint8_t shift;
  };
  // Names here must be in lower case, since they are compared with the lowered input.
  static const Entry kTable[] = {
      {"enter", "\r", 0},
      {"esc", "\x1b", 0},
      {"tab", "\t", 0},
      {"backspace", "\b", 0},
      {"space", " ", 0},
      {"up", Ext(scan::kUp), 0},
      {"down", Ext(scan::kDown), 0},
      {"left", Ext(scan::kLeft), 0},
      {"right", Ext(scan::kRight), 0},
      {"home", Ext(scan::kHome), 0},
      {"end", Ext(scan::kEnd), 0},
      {"pgup", Ext(scan::kPgUp), 0},
      {"pgdn", Ext(scan::kPgDn), 0},
      {"ins", Ext(scan::kIns), 0},
      {"del", Ext(scan::kDel), 0},
      {"f11", Ext(scan::kF11), 0},
      {"f12", Ext(scan::kF12), 0},
      {"shift-tab", Ext(scan::kShiftTab), kLeftShift},
      {"shift-ins", Ext(scan::kIns), kLeftShift},
      {"shift-del", Ext(scan::kDel), kLeftShift},
      {"shift-enter", "\r", kLeftShift},
      {"ctrl-left", Ext(scan::kCtrlLeft), kCtrl},
      {"ctrl-right", Ext(scan::kCtrlRight), kCtrl},
      {"ctrl-home", Ext(scan::kCtrlHome), kCtrl},
      {"ctrl-end", Ext(scan::kCtrlEnd), kCtrl},
      {"ctrl-pgup", Ext(scan::kCtrlPgUp), kCtrl},
      {"ctrl-pgdn", Ext(scan::kCtrlPgDn), kCtrl},
      {"alt-minus", Ext(scan::kAltMinus), kAlt},
      {"alt-equals", Ext(scan::kAltEquals), kAlt},
  };
  for (const auto& e : kTable)
    if (n == e.name) return NamedKey{e.bytes, e.shift};
  // The size test keeps a lone "f" from reaching stoi, as all_of is true for an empty range. "f5"
  // gives kF1 + 4.
  if (n.size() >= 2 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
    const int k = std::stoi(n.substr(1));
    if (k >= 1 && k <= 10) return NamedKey{Ext(static_cast<uint8_t>(scan::kF1 + k - 1)), 0};
  }
  // Ctrl with a letter is its place in the alphabet: "ctrl-c" gives byte 3.
  if (n.size() == 6 && n.rfind("ctrl-", 0) == 0 && std::isalpha(static_cast<unsigned char>(n[5])))
    return NamedKey{std::string(1, static_cast<char>(n[5] - 'a' + 1)), kCtrl};
  if (n.size() == 11 && n.rfind("alt-shift-", 0) == 0 &&
      std::isalpha(static_cast<unsigned char>(n[10])))
    return NamedKey{Ext(AltLetterScan(n[10])), static_cast<uint8_t>(kAlt | kLeftShift)};
  if (n.size() == 5 && n.rfind("alt-", 0) == 0) {
    const char c = n[4];
    if (std::isalpha(static_cast<unsigned char>(c))) return NamedKey{Ext(AltLetterScan(c)), kAlt};
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // 0 follows 9 in the scan codes, so "alt-1" gives kAlt1 and "alt-0" kAlt1 + 9, as in the
      // decoder's AltScan.
      const int d = c == '0' ? 9 : c - '1';
      return NamedKey{Ext(static_cast<uint8_t>(scan::kAlt1 + d)), kAlt};
    }
  }
  return std::nullopt;
}

int TypedCharToCp850(char32_t cp) {
  switch (cp) {
    case 0x2018:  // ‘ ’ ‛ and the prime stand for the apostrophe
    case 0x2019:
    case 0x201B:
    case 0x2032:
      return '\'';
    case 0x201C:  // “ ” „
    case 0x201D:
    case 0x201E:
      return '"';
    case 0x00A0:  // no-break spaces
    case 0x202F:
      return ' ';
    default:
      break;
  }
  if (cp < 0x20 || cp == 0x7F) return static_cast<int>(cp);
  // Only printable characters: the PC glyph code points of 1..31 are not typed.
  const int b = UnicodeToCp850(cp);
  // Such a byte would reach the program as a control key, 13 as Enter for instance.
  if (b >= 0 && b < 0x20) return -1;
  return b;
}

}  // namespace ombi
