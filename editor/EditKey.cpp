/*
 * Turns input events into what the text entry acts on: a character, a command or a click.
 * ReadEditKey loops on WaitEvent, has EditKeyOf classify each key and returns only what the edit
 * loop can use. EditKeyOf itself waits for nothing and keeps no state, so the accepted set alone
 * decides which characters get through.
 */
#include "editor/EditKey.h"

#include "editor/EditSession.h"
#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Mouse.h"
#include "shared/screen/WaitEvent.h"
#include "shared/text/Cp850Letters.h"

namespace ombi {
namespace {

bool Accepts(std::string_view accepted, char c) { return accepted.find(c) != accepted.npos; }

EditKey Character(std::string_view accepted, char c) {
  if (!Accepts(accepted, c)) return {};
  return {.kind = EditKey::Kind::Character, .ch = c};
}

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
    // A capital of 0 stands for none; adding it would put a zero byte among the accepted
    // characters.
    if (l.capital != 0) s += static_cast<char>(l.capital);
  }
  s += ".;,:!?\"' ";
  s += Cp("¿¡«»");
  s += "#[]()<>+-=*/\\&{}%";
  for (int code : {253, 252, 248}) s += static_cast<char>(code);  // ² ³ °
  s += '@';
  s += Cp("£$µ");
  for (int code = 176; code <= 223; ++code) s += static_cast<char>(code);  // blocks and boxes
  for (int code : {249, 250, 254}) s += static_cast<char>(code);
  return s;
}

}  // namespace

const std::string& DefaultAcceptedCharacters() {
  static const std::string kSet = MakeDefaultSet();
  return kSet;
}

EditKey EditKeyOf(int key, uint8_t shift, std::string_view accepted) {
  // A plain code must fit in one byte, because the cast to char below would cut a larger one down
  // to another character.
  if (key < 0 || (!IsExtended(key) && key > 255)) return {};
  if (IsExtended(key)) {
    const bool shifted = (shift & (kLeftShift | kRightShift)) != 0;
    // The Shift capital is tried first, so scan code 18 with Shift gives byte 144 whatever
    // AltLetter has for 18. A letter that is not accepted ends as None and does not go on to
    // become a command.
    if (const char capital = shifted ? AltShiftLetter(ScanCodeOf(key)) : char{0}; capital != 0)
      return Character(accepted, capital);
    if (const char letter = AltLetter(ScanCodeOf(key)); letter != 0)
      return Character(accepted, letter);
  } else if (key >= key::kSpace) {
    return Character(accepted, static_cast<char>(key));
  }
  return {.kind = EditKey::Kind::Command,
          .key = key,
          .shifted = (shift & (kLeftShift | kRightShift)) != 0};
}

EditKey ReadEditKey(Context& ctx, const EditArea& area, std::string_view accepted, bool insert) {
  for (;;) {
    SetCursor(ctx, true, insert);
    const InputEvent e = WaitEvent(ctx);
    SetCursor(ctx, false, false);
    if (!e.IsKey()) {
      // Rows count from 1 and columns from 0: with area.top 3, a click on screen row 3 gives dr 1.
      const int dc = e.screenCol - area.left, dr = e.screenRow - (area.top - 1);
      if (dc >= 0 && dc < area.width && dr >= 1 && dr <= area.height)
        return {.kind = EditKey::Kind::Click, .cell = {dc, dr}};
      WaitMouseReleased(ctx);
      continue;
    }
    const EditKey k = EditKeyOf(e.key, e.shift, accepted);
    if (k.kind == EditKey::Kind::Character) return k;
    if (k.kind == EditKey::Kind::Command && FindEditCommand(k.key, k.shifted)) return k;
  }
}

}  // namespace ombi
