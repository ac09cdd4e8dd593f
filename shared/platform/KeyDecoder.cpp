#include "shared/platform/KeyDecoder.h"

#include <cctype>
#include <charconv>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/TypedChars.h"

namespace ombi {
namespace {

constexpr char kEsc = 0x1b;
// A sequence longer than this is junk: it is dropped rather than waited for.
constexpr size_t kMaxSequence = 48;
// Esc O takes a modifier of at most this many digits before its final byte.
constexpr size_t kMaxSs3Digits = 4;

DecodedInput Key(std::string bytes, uint8_t shift = 0) {
  DecodedInput d;
  d.bytes = std::move(bytes);
  d.shift = shift;
  return d;
}

DecodedInput Ext(uint8_t code, uint8_t shift = 0) {
  return Key(std::string(1, '\0') + static_cast<char>(code), shift);
}

// The xterm modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta) as a
// PC shift state.
uint8_t ShiftOfModifier(int m) {
  if (m < 2) return 0;
  const int bits = m - 1;
  uint8_t s = 0;
  if (bits & 1) s |= kLeftShift;
  if (bits & (2 | 8)) s |= kAlt;
  if (bits & 4) s |= kCtrl;
  return s;
}

// The scan code a cursor or function key gives with the keys held, as the PC
// keyboard gives it: some keys have their own codes with Ctrl (or Shift, Alt).
uint8_t ModifiedScan(uint8_t scan, uint8_t shift) {
  const bool ctrl = shift & kCtrl, alt = shift & kAlt, sh = shift & kLeftShift;
  if (scan >= scan::kF1 && scan <= scan::kF10) {
    const int n = scan - scan::kF1;
    if (alt) return static_cast<uint8_t>(104 + n);
    if (ctrl) return static_cast<uint8_t>(94 + n);
    if (sh) return static_cast<uint8_t>(84 + n);
    return scan;
  }
  if (scan == scan::kF11 || scan == scan::kF12) {
    const int n = scan - scan::kF11;
    if (alt) return static_cast<uint8_t>(139 + n);
    if (ctrl) return static_cast<uint8_t>(137 + n);
    if (sh) return static_cast<uint8_t>(135 + n);
    return scan;
  }
  if (!ctrl) return scan;
  switch (scan) {
    case scan::kLeft:
      return scan::kCtrlLeft;
    case scan::kRight:
      return scan::kCtrlRight;
    case scan::kHome:
      return scan::kCtrlHome;
    case scan::kEnd:
      return scan::kCtrlEnd;
    case scan::kPgUp:
      return scan::kCtrlPgUp;
    case scan::kPgDn:
      return scan::kCtrlPgDn;
    default:
      return scan;
  }
}

// The keys that CSI and SS3 both end with one letter: the arrows, Home, End
// and F1 to F4.
struct FinalKey {
  char final;
  uint8_t scan;
};
constexpr FinalKey kFinalKeys[] = {
    {'A', scan::kUp},   {'B', scan::kDown}, {'C', scan::kRight}, {'D', scan::kLeft},
    {'H', scan::kHome}, {'F', scan::kEnd},  {'P', scan::kF1},    {'Q', scan::kF2},
    {'R', scan::kF3},   {'S', scan::kF4},
};

// The scan code of a final letter in kFinalKeys, 0 for any other.
uint8_t ScanOfFinal(char final) {
  for (const FinalKey& k : kFinalKeys)
    if (k.final == final) return k.scan;
  return 0;
}

// Numeric parameters separated by ';' (a ':' sub-parameter is ignored); an
// empty one is 0.
std::vector<int> Params(std::string_view s) {
  std::vector<int> out;
  size_t i = 0;
  while (true) {
    int v = 0;
    const size_t end = s.find(';', i);
    std::string_view part = s.substr(i, end == std::string_view::npos ? s.size() - i : end - i);
    part = part.substr(0, part.find(':'));
    std::from_chars(part.data(), part.data() + part.size(), v);
    out.push_back(v);
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return out;
}

// The key of an Alt combination typed as Esc then a character, or -1.
int AltScan(unsigned char c) {
  if (const uint8_t s = AltLetterScan(static_cast<char>(c))) return s;
  if (c >= '1' && c <= '9') return scan::kAlt1 + (c - '1');
  if (c == '0') return scan::kAlt1 + 9;
  if (c == '-') return scan::kAltMinus;
  if (c == '=') return scan::kAltEquals;
  return -1;
}

// A key given by its character code with modifiers (the "CSI code;mod u" and
// "CSI 27;mod;code ~" forms); false when it means nothing here.
bool CodedKey(int code, uint8_t shift, std::vector<DecodedInput>& out) {
  // The terminal's codes of these keys are the PC's.
  switch (code) {
    case key::kEnter:
      out.push_back(Key("\r", shift));
      return true;
    case key::kTab:
      out.push_back(shift & kLeftShift ? Ext(scan::kShiftTab, shift) : Key("\t", shift));
      return true;
    case key::kEsc:
      out.push_back(Key("\x1b", shift));
      return true;
    case key::kBackspace:
    case 127:  // what most terminals send for Backspace
      out.push_back(Key("\b", shift));
      return true;
    default:
      break;
  }
  if (code < 0x20 || code > 0x10FFFF) return false;
  if (shift & kAlt) {
    const int s = code < 0x80 ? AltScan(static_cast<unsigned char>(code)) : -1;
    if (s < 0) return false;
    out.push_back(Ext(static_cast<uint8_t>(s), shift));
    return true;
  }
  if ((shift & kCtrl) && code < 0x80 && std::isalpha(code)) {
    out.push_back(Key(std::string(1, static_cast<char>(std::toupper(code) - 'A' + 1)), shift));
    return true;
  }
  const int b = TypedCharToCp850(static_cast<char32_t>(code));
  if (b <= 0) return false;
  out.push_back(Key(std::string(1, static_cast<char>(b)), shift));
  return true;
}

}  // namespace

std::vector<DecodedInput> KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::vector<DecodedInput> out;
  while (!pending_.empty() && DecodeOne(out) == Step::Done) {
  }
  return out;
}

std::vector<DecodedInput> KeyDecoder::TimeOut() {
  std::vector<DecodedInput> out;
  if (pending_ == "\x1b")
    out.push_back(Key("\x1b"));
  else if (pending_ == "\x1bO")  // Esc then a capital O, not the start of a sequence
    out.push_back(Ext(AltLetterScan('O'), kAlt));
  // Anything else incomplete is a sequence cut short: it is dropped.
  pending_.clear();
  skipping_ = false;
  return out;
}

KeyDecoder::Step KeyDecoder::DecodeOne(std::vector<DecodedInput>& out) {
  const unsigned char c = static_cast<unsigned char>(pending_[0]);
  if (skipping_) {
    if (c >= 0x20 && c <= 0x7e) {
      skipping_ = c < 0x40;
      Consume(1);
      return Step::Done;
    }
    skipping_ = false;
  }
  if (c == kEsc) return DecodeEscape(out);
  if (c >= 0x80) return DecodeUtf8(out);
  if (c == 0)
    out.push_back(Ext(3, kCtrl));  // Ctrl+Space or Ctrl+@: the PC's Ctrl+2
  else if (c == 127 || c == 8)
    out.push_back(Key("\b"));
  else
    out.push_back(Key(std::string(1, static_cast<char>(c))));
  Consume(1);
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::vector<DecodedInput>& out) {
  if (pending_.size() < 2) return Step::NeedMore;
  const unsigned char c = static_cast<unsigned char>(pending_[1]);
  if (c == '[') return DecodeCsi(out);
  if (c == 'O') return DecodeSs3(out);
  if (const int s = AltScan(c); s >= 0) {
    const bool capital = c >= 'A' && c <= 'Z';  // Alt+Shift with a letter
    out.push_back(Ext(static_cast<uint8_t>(s), capital ? kAlt | kLeftShift : kAlt));
    Consume(2);
    return Step::Done;
  }
  if (c == 127 || c == 8) {  // Alt+Backspace
    out.push_back(Ext(14, kAlt));
    Consume(2);
    return Step::Done;
  }
  if (c == '\r') {  // Alt+Enter
    out.push_back(Ext(28, kAlt));
    Consume(2);
    return Step::Done;
  }
  if (c < 0x20 || c >= 0x80) {
    // Esc followed by another key (a second Esc, a control key, a letter
    // outside ASCII): the Esc stands alone and the key is read next.
    out.push_back(Key("\x1b"));
    Consume(1);
    return Step::Done;
  }
  Consume(2);  // Alt with a sign the PC has no code for
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeCsi(std::vector<DecodedInput>& out) {
  // The Linux console's F1..F5: Esc [ [ A..E.
  if (pending_.size() >= 3 && pending_[2] == '[') {
    if (pending_.size() < 4) return Step::NeedMore;
    const unsigned char f = static_cast<unsigned char>(pending_[3]);
    if (f >= 'A' && f <= 'E') {
      out.push_back(Ext(static_cast<uint8_t>(scan::kF1 + (f - 'A'))));
      Consume(4);
    } else {
      Consume(f >= 0x20 && f < 0x7f ? 4 : 3);
    }
    return Step::Done;
  }
  size_t i = 2;
  while (i < pending_.size()) {
    const unsigned char b = static_cast<unsigned char>(pending_[i]);
    if (b >= 0x40 && b <= 0x7e) break;  // the final byte
    if (b < 0x20 || b > 0x7e) {         // not part of a sequence: drop what
      Consume(i);                       // came before it, decode it next
      return Step::Done;
    }
    if (++i > kMaxSequence) {
      // Junk: drop it and whatever follows up to its final byte.
      Consume(i);
      skipping_ = true;
      return Step::Done;
    }
  }
  if (i >= pending_.size()) return Step::NeedMore;
  const char final = pending_[i];
  const std::string params = pending_.substr(2, i - 2);
  if (final == 'M' && params.empty()) {  // the old mouse report: three bytes follow
    if (pending_.size() < i + 4) return Step::NeedMore;
    const int cb = static_cast<unsigned char>(pending_[i + 1]) - 32;
    const int cx = static_cast<unsigned char>(pending_[i + 2]) - 32;
    const int cy = static_cast<unsigned char>(pending_[i + 3]) - 32;
    Consume(i + 4);
    MouseButton(cb, (cb & 3) == 3 && !(cb & 64), cx, cy, out);
    return Step::Done;
  }
  Consume(i + 1);
  if (!params.empty() && params[0] == '<')
    SgrMouse(std::string_view(params).substr(1), final, out);
  else
    CsiKey(params, final, out);
  return Step::Done;
}

void KeyDecoder::CsiKey(std::string_view params, char final, std::vector<DecodedInput>& out) {
  // Private or intermediate forms are replies and reports this decoder does not use.
  for (char ch : params)
    if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == ';' || ch == ':')) return;
  const std::vector<int> p = Params(params);
  const uint8_t shift = ShiftOfModifier(p.size() >= 2 ? p[1] : 0);
  auto ext = [&](uint8_t scan) { out.push_back(Ext(ModifiedScan(scan, shift), shift)); };
  if (const uint8_t s = ScanOfFinal(final)) return ext(s);
  switch (final) {
    case 'Z':
      out.push_back(Ext(scan::kShiftTab, static_cast<uint8_t>(shift | kLeftShift)));
      return;
    case 'u':
      CodedKey(p[0], shift, out);
      return;
    case '~':
      break;
    default:
      return;  // focus reports and the like
  }
  switch (p[0]) {
    case 1:
    case 7:
      return ext(scan::kHome);
    case 2:
      return ext(scan::kIns);
    case 3:
      return ext(scan::kDel);
    case 4:
    case 8:
      return ext(scan::kEnd);
    case 5:
      return ext(scan::kPgUp);
    case 6:
      return ext(scan::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return ext(static_cast<uint8_t>(scan::kF1 + (p[0] - 11)));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return ext(static_cast<uint8_t>(scan::kF1 + 5 + (p[0] - 17)));
    case 23:
      return ext(scan::kF11);
    case 24:
      return ext(scan::kF12);
    case 27:  // a modified ordinary key: 27;modifier;code
      if (p.size() >= 3) CodedKey(p[2], shift, out);
      return;
    default:
      return;
  }
}

void KeyDecoder::SgrMouse(std::string_view params, char final, std::vector<DecodedInput>& out) {
  if (final != 'M' && final != 'm') return;
  const std::vector<int> p = Params(params);
  if (p.size() < 3) return;
  MouseButton(p[0], final == 'm', p[1], p[2], out);
}

void KeyDecoder::MouseButton(int code, bool release, int col, int row,
                             std::vector<DecodedInput>& out) {
  if (col < 1 || row < 1) return;
  if (code & 64) return;  // wheel and extra buttons
  const int which = code & 3;
  const int bit = which == 0 ? 1 : which == 1 ? 4 : which == 2 ? 2 : 0;
  if (code & 32) {
    // Motion: the position changes, the buttons stay as they were.
  } else if (release) {
    buttons_ = bit ? (buttons_ & ~bit) : 0;  // the old report does not say which
  } else {
    buttons_ |= bit;
  }
  DecodedInput d;
  d.kind = DecodedInput::Kind::Mouse;
  d.buttons = buttons_;
  d.col = col;
  d.row = row;
  out.push_back(d);
}

KeyDecoder::Step KeyDecoder::DecodeSs3(std::vector<DecodedInput>& out) {
  size_t i = 2;
  while (i < pending_.size() && std::isdigit(static_cast<unsigned char>(pending_[i]))) {
    if (++i - 2 > kMaxSs3Digits) {
      // Junk, told from the digits alone however they arrive: drop it and
      // whatever follows up to its final byte, as for an over-long CSI.
      Consume(i);
      skipping_ = true;
      return Step::Done;
    }
  }
  if (i >= pending_.size()) return Step::NeedMore;
  const unsigned char f = static_cast<unsigned char>(pending_[i]);
  if (f < 0x20 || f > 0x7e) {
    // Esc then a capital O, then some other key.
    if (i == 2) out.push_back(Ext(AltLetterScan('O'), kAlt));
    Consume(i);
    return Step::Done;
  }
  int m = 0;
  std::from_chars(pending_.data() + 2, pending_.data() + i, m);
  const uint8_t shift = ShiftOfModifier(m);
  Consume(i + 1);
  if (const uint8_t s = ScanOfFinal(static_cast<char>(f))) {
    out.push_back(Ext(ModifiedScan(s, shift), shift));
    return Step::Done;
  }
  switch (f) {
    case 'a':  // rxvt's Ctrl with the arrows
      out.push_back(Ext(scan::kUp, kCtrl));
      return Step::Done;
    case 'b':
      out.push_back(Ext(scan::kDown, kCtrl));
      return Step::Done;
    case 'c':
      out.push_back(Ext(scan::kCtrlRight, kCtrl));
      return Step::Done;
    case 'd':
      out.push_back(Ext(scan::kCtrlLeft, kCtrl));
      return Step::Done;
    case 'M':  // keypad Enter
      out.push_back(Key("\r", shift));
      return Step::Done;
    case 'X':  // keypad =
      out.push_back(Key("=", shift));
      return Step::Done;
    default:
      break;
  }
  if (f >= 'j' && f <= 'y') {
    // The keypad in application mode sends its keys' characters this way.
    static constexpr std::string_view kPad = "*+,-./0123456789";
    out.push_back(Key(std::string(1, kPad[f - 'j']), shift));
  }
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(std::vector<DecodedInput>& out) {
  const unsigned char c = static_cast<unsigned char>(pending_[0]);
  size_t len = 0;
  char32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
  } else {
    Consume(1);  // a stray continuation or an invalid lead byte
    return Step::Done;
  }
  for (size_t k = 1; k < len; ++k) {
    if (k >= pending_.size()) return Step::NeedMore;
    const unsigned char b = static_cast<unsigned char>(pending_[k]);
    if ((b & 0xC0) != 0x80) {  // cut short: drop the broken part, keep the rest
      Consume(k);
      return Step::Done;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  Consume(len);
  const int b = TypedCharToCp850(cp);
  if (b > 0) out.push_back(Key(std::string(1, static_cast<char>(b))));
  return Step::Done;
}

}  // namespace ombi
