#pragma once
// The fixed sets of code-page-850 codes that drive all text handling.
// Membership is by code; every letter of the code page, capital or small,
// accented or not, is a vowel, a consonant or a Y.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "shared/text/Cp850Letters.h"

namespace ombi {

class CharClass {
 public:
  constexpr CharClass() = default;
  constexpr CharClass(std::initializer_list<int> codes) {
    for (int c : codes) in_[c & 0xFF] = true;
  }
  constexpr bool Has(char c) const { return in_[static_cast<uint8_t>(c)]; }
  constexpr bool HasCode(int c) const { return c >= 0 && c <= 255 && in_[c]; }
  constexpr int Size() const {
    int n = 0;
    for (bool b : in_) n += b;
    return n;
  }
  constexpr CharClass operator|(const CharClass& o) const {
    CharClass r;
    for (int i = 0; i < 256; ++i) r.in_[i] = in_[i] || o.in_[i];
    return r;
  }
  constexpr CharClass Without(std::initializer_list<int> codes) const {
    CharClass r = *this;
    for (int c : codes) r.in_[c & 0xFF] = false;
    return r;
  }
  // Codes from..to (inclusive) that are in none of the given classes.
  static constexpr CharClass Outside(int from, int to, const CharClass& a, const CharClass& b,
                                     const CharClass& c) {
    CharClass r;
    for (int i = from; i <= to; ++i) r.in_[i] = !(a.in_[i] || b.in_[i] || c.in_[i]);
    return r;
  }
  static constexpr CharClass Range(int from, int to) {
    CharClass r;
    for (int i = from; i <= to; ++i) r.in_[i] = true;
    return r;
  }
  // The letters of kCp850Letters whose base letter passes the test; with
  // smallOnly, only their small forms.
  template <typename BaseTest>
  static constexpr CharClass Cp850(BaseTest test, bool smallOnly = false) {
    CharClass r;
    for (const Cp850Letter& l : kCp850Letters) {
      if (!test(l.base)) continue;
      r.in_[l.small] = true;
      if (l.capital != 0 && !smallOnly) r.in_[l.capital] = true;
    }
    return r;
  }

 private:
  std::array<bool, 256> in_{};
};

inline constexpr CharClass SentenceEnd{46, 33, 63};
inline constexpr CharClass SpacedBefore{33, 34, 58, 59, 63};
inline constexpr CharClass JoinsPrevious{41, 44, 45, 46, 175};
inline constexpr CharClass JoinsNext{40, 45, 168, 173, 174};
inline constexpr CharClass Punctuation = SentenceEnd | SpacedBefore | JoinsPrevious | JoinsNext;
inline constexpr CharClass Breaks = Punctuation | CharClass{32};
// What separates words like a blank: the blank and the no-break space (255),
// which French texts put before "!", "?", ":", ";" and inside guillemets.
inline constexpr CharClass Blanks{32, 255};
constexpr bool IsVowelBase(char b) {
  return b == 'A' || b == 'E' || b == 'I' || b == 'O' || b == 'U';
}
inline constexpr CharClass Vowels =
    CharClass{65, 69, 73, 79, 85, 97, 101, 105, 111, 117} | CharClass::Cp850(IsVowelBase);
inline constexpr CharClass YLetters =
    CharClass{89, 121} | CharClass::Cp850([](char b) { return b == 'Y'; });
inline constexpr CharClass Consonants =
    (CharClass::Range(66, 90) | CharClass::Range(98, 122))
        .Without({69, 73, 79, 85, 89, 101, 105, 111, 117, 121}) |
    CharClass::Cp850([](char b) { return !IsVowelBase(b) && b != 'Y'; });
inline constexpr CharClass WordChars =
    Vowels | Consonants | YLetters | CharClass::Range('0', '9') | CharClass{35, 36, 37, 39, 156};
inline constexpr CharClass LowerLetters =
    CharClass::Range(97, 122) | CharClass::Cp850([](char) { return true; }, true);
inline constexpr CharClass NonLetters = CharClass::Outside(33, 255, Vowels, Consonants, YLetters);

}  // namespace ombi
