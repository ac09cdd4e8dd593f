/*
 * Turns keys and clicks into the strings the editor dispatches on. ReadKeyName waits for an event,
 * maps a click to a cell of the area or a key through KeyName, and waits again when the result is
 * empty. KeyName decides from the caller's two lists, accepted characters and command names, so
 * the same key can count in one field and not in another.
 */
#include "editor/ReadKeyName.h"

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/text/Cp850Letters.h"

namespace ombi {
namespace {

// A plain substring search: a listed name also admits its own beginnings, as "$D" is found in
// "$Del".
bool Has(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

// The capitals French needs most, typed with Alt and Shift: A À, C Ç, E É,
// and R (beside E) È. 0 for other scan codes.
char AltShiftLetter(uint8_t scanCode) {
  switch (scanCode) {
    case 30:
      return static_cast<char>(183);  // À
    case 46:
      return static_cast<char>(128);  // Ç
    case 18:
      return static_cast<char>(144);  // É
    case 19:
      return static_cast<char>(212);  // È
    default:
      return 0;
  }
}

std::string MakeDefaultSet() {
  std::string s;
  for (char c = 'a'; c <= 'z'; ++c) s += c;
  for (char c = 'A'; c <= 'Z'; ++c) s += c;
  for (char c = '0'; c <= '9'; ++c) s += c;
  for (const Cp850Letter& l : kCp850Letters) {
    s += static_cast<char>(l.small);
    // A capital of 0 means there is none; adding it would put a NUL among the accepted characters.
    if (l.capital != 0) s += static_cast<char>(l.capital);
  }
  s += ".;,:!?\"' ";
  s += Cp("¿¡«»");
  s += "#[]()<>+-=*/\\&{}%";
  for (int code : {253, 252, 248}) s += static_cast<char>(code);  // ² ³ °
  s += '@';
  s += Cp("£$µ");
  // The range also covers letters such as À (183) and È (212); repeats do no harm in a set that is
  // just searched.
  for (int code = 176; code <= 223; ++code) s += static_cast<char>(code);  // blocks and boxes
  for (int code : {249, 250, 254}) s += static_cast<char>(code);
  return s;
}

}  // namespace

const std::string& DefaultAcceptedCharacters() {
  static const std::string kSet = MakeDefaultSet();
  return kSet;
}

std::string KeyName(int key, uint8_t shift, std::string_view accepted, std::string_view commands) {
  std::string name;
  if (IsExtended(key)) {
    name = "$" + std::string(ScanCodeName(ScanCodeOf(key)));
  } else if (key >= 0 && key < 32) {
    name = "$" + std::string(ControlCodeName(static_cast<uint8_t>(key)));
  } else if (key == ' ' && Has(commands, "$SP")) {
    // Tested before the printable range, which would otherwise take the blank as a character.
    return "$SP";
  } else if (key >= 32 && key <= 255) {
    const char c = static_cast<char>(key);
    return Has(accepted, std::string_view(&c, 1)) ? std::string(1, c) : std::string();
  } else {
    return {};
  }
  // This gate also covers the Alt letters below: Alt+E gives its character only if "$Alt-E" is
  // among the commands.
  if (!Has(commands, name)) return {};
  // The Shift forms are returned without a lookup of their own; listing "$Ins" is enough to get
  // "$Shift-Ins".
  if (shift & (kLeftShift | kRightShift)) {
    if (name == "$Ins") return "$Shift-Ins";
    if (name == "$Del") return "$Shift-Del";
    if (name == "$CR") return "$Shift-CR";
  }
  if (IsExtended(key)) {
    const char capital =
        (shift & (kLeftShift | kRightShift)) ? AltShiftLetter(ScanCodeOf(key)) : char{0};
    if (capital != 0)
      return Has(accepted, std::string_view(&capital, 1)) ? std::string(1, capital) : std::string();
    if (const char letter = AltLetter(ScanCodeOf(key)); letter != 0)
      return Has(accepted, std::string_view(&letter, 1)) ? std::string(1, letter) : std::string();
    if (AltShiftLetter(ScanCodeOf(key)) != 0) return {};  // Alt+C, Alt+R without Shift
  }
  return name;
}

std::string ReadKeyName(Context& ctx, const EditArea& area, std::string_view accepted,
                        std::string_view commands, bool insert, AreaCell& cell) {
  for (;;) {
    SetCursor(ctx, true, insert);
    const InputEvent e = WaitEvent(ctx);
    SetCursor(ctx, false, false);
    if (!e.IsKey()) {
      // With left 3 and top 5, a click at column 3, row 5 gives dc 0, dr 1.
      const int dc = e.screenCol - area.left, dr = e.screenRow - (area.top - 1);
      if (dc >= 0 && dc < area.width && dr >= 1 && dr <= area.height) {
        cell = {dc, dr};
        return "$MOUSE";
      }
      // Waiting for the release keeps one press outside the area from being handled again.
      WaitMouseReleased(ctx);
      continue;
    }
    std::string name = KeyName(e.key, e.shift, accepted, commands);
    if (!name.empty()) return name;
  }
}

}  // namespace ombi
