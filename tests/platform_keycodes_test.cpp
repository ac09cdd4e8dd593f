/*
 * Pins how PC key codes turn into names, letters and bytes, and back again. An ordinary key is a
 * number up to 255, while an extended one carries its scan code in a range of its own made by
 * ExtendedKey, so scan 80 (Down) is not taken for the letter P, also 80. Tables fix the expected
 * names, then a sweep feeds the names it finds back to KeyByName. The last test reads keys through
 * ReadKeyCode from a scripted platform.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

// Letters are code page 850 values and 0 means the key types none: scan 18 (Alt-E) gives 130, e
// acute, while scan 16 (Alt-Q) gives 0. The cast matters where char is signed, since 130 held in
// one would compare as -126.
TEST(KeyCodes, AltKeysTypeTheirLetters) {
  const struct {
    uint8_t scan;
    uint8_t letter;
  } cases[] = {
      {18, 130}, {22, 163}, {23, 161}, {24, 162},  {30, 160},  {31, 225},
      {36, 168}, {49, 164}, {50, 173}, {124, 174}, {130, 175}, {16, 0},
      {59, 0},   {80, 0},   {0, 0},    {125, 0},   {255, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<uint8_t>(AltLetter(c.scan)), c.letter) << int(c.scan);
}

// Many cases sit at the ends of a run of keys or just outside it, so a range off by one fails: 25
// is Alt-P, but 26 has no name.
TEST(KeyCodes, NamesOfExtendedKeys) {
  const struct {
    uint8_t scan;
    const char* name;
  } cases[] = {
      {15, "Shift-Tab"},
      {16, "Alt-Q"},
      {25, "Alt-P"},
      {26, ""},
      {29, ""},
      {30, "Alt-A"},
      {38, "Alt-L"},
      {39, ""},
      {44, "Alt-Z"},
      {50, "Alt-M"},
      {51, ""},
      {59, "F1"},
      {68, "F10"},
      {71, "Home"},
      {72, "Up"},
      {73, "PgUp"},
      {74, ""},
      {75, "Left"},
      {76, ""},
      {77, "Right"},
      {78, ""},
      {79, "End"},
      {80, "Down"},
      {81, "PgDn"},
      {82, "Ins"},
      {83, "Del"},
      {84, "Shift-F1"},
      {93, "Shift-F10"},
      {94, "Ctrl-F1"},
      {103, "Ctrl-F10"},
      {104, "Alt-F1"},
      {113, "Alt-F10"},
      {114, "Ctrl-PrtSc"},
      {115, "Ctrl-Left"},
      {116, "Ctrl-Right"},
      {117, "Ctrl-End"},
      {118, "Ctrl-PgDn"},
      {119, "Ctrl-Home"},
      {120, "Alt-1"},
      {128, "Alt-9"},
      {129, "Alt-0"},
      {130, "Alt-Minus"},
      {131, "Alt-Equals"},
      {132, "Ctrl-PgUp"},
      {133, "F11"},
      {134, "F12"},
      {135, "Shift-F11"},
      {136, "Shift-F12"},
      {137, "Ctrl-F11"},
      {138, "Ctrl-F12"},
      {139, "Alt-F11"},
      {140, "Alt-F12"},
      {141, ""},
      {255, ""},
      {0, ""},
      {14, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NameOfKey(ExtendedKey(c.scan)), c.name) << int(c.scan);
}

TEST(KeyCodes, EveryAltLetterKeyIsNamedForItsLetter) {
  for (char c = 'A'; c <= 'Z'; ++c)
    EXPECT_EQ(NameOfKey(ExtendedKey(AltLetterScan(c)), kAlt), std::string("Alt-") + c) << c;
  EXPECT_EQ(AltLetterScan('e'), AltLetterScan('E'));
  // The digit gives 0 although Alt-1 has a scan code, 120: this lookup covers letters alone.
  EXPECT_EQ(AltLetterScan('1'), 0);
}

TEST(KeyCodes, NamesOfOrdinaryKeysAndOfShiftedOnes) {
  const struct {
    int key;
    uint8_t shift;
    const char* name;
  } cases[] = {
      {0, 0, ""},
      {1, 0, "Ctrl-A"},
      {7, 0, "Ctrl-G"},
      {8, 0, "Backspace"},
      {8, kCtrl, "Ctrl-H"},
      {9, 0, "Tab"},
      {10, 0, "Ctrl-J"},
      {13, 0, "Enter"},
      {13, kLeftShift, "Shift-Enter"},
      {26, 0, "Ctrl-Z"},
      {27, 0, "Esc"},
      {31, 0, ""},
      {32, 0, "Space"},
      {33, 0, ""},
      {200, 0, ""},
      {key::kIns, kRightShift, "Shift-Ins"},
      {key::kDel, kLeftShift, "Shift-Del"},
      {key::kHome, kLeftShift, "Home"},  // no name of its own with Shift
  };
  for (const auto& c : cases) EXPECT_EQ(NameOfKey(c.key, c.shift), c.name) << c.key;
}

TEST(KeyCodes, KeysByName) {
  const struct {
    const char* name;
    // The shift state comes back with the key, so Ctrl-h gives the Backspace code with kCtrl. Case
    // is ignored; an unknown name, a bare prefix or an empty name gives no value.
    std::optional<NamedKey> want;
  } cases[] = {
      {"enter", NamedKey{key::kEnter, 0}},
      {"SHIFT-TAB", NamedKey{key::kShiftTab, kLeftShift}},
      {"Shift-Enter", NamedKey{key::kEnter, kLeftShift}},
      {"Ctrl-h", NamedKey{key::kBackspace, kCtrl}},
      {"ctrl-pgdn", NamedKey{key::kCtrlPgDn, kCtrl}},
      {"alt-0", NamedKey{ExtendedKey(129), kAlt}},
      {"Alt-Minus", NamedKey{ExtendedKey(scan::kAltMinus), kAlt}},
      {"alt-e", NamedKey{ExtendedKey(AltLetterScan('E')), kAlt}},
      {"f12", NamedKey{key::kF12, 0}},
      {"F13", std::nullopt},
      {"Ctrl-", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyByName(c.name), c.want) << c.name;
}

// The one table read both ways: every name gives back its key.
TEST(KeyCodes, EveryNameGivesItsKeyBack) {
  // Counted so that the sweep cannot pass merely because no key had a name.
  int named = 0;
  for (int k = 0; k < kExtended + 256; ++k)
    for (uint8_t shift : {uint8_t{0}, kLeftShift, kCtrl, kAlt}) {
      const std::string_view name = NameOfKey(k, shift);
      if (name.empty()) continue;
      ++named;
      const auto back = KeyByName(name);
      ASSERT_TRUE(back.has_value()) << name;
      EXPECT_EQ(back->key, k) << name;
      // Names are compared rather than shift states, because states can share a name: Home with
      // left Shift is still Home.
      EXPECT_EQ(NameOfKey(back->key, back->shift), name);
    }
  EXPECT_GT(named, 0);
}

TEST(KeyCodes, PcBytesOfAKey) {
  EXPECT_EQ(PcBytesOf('a'), "a");
  EXPECT_EQ(PcBytesOf(key::kEnter), "\r");
  EXPECT_EQ(PcBytesOf(key::kDown), std::string(1, '\0') + "\x50");
}

TEST(KeyCodes, ExtendedKeysAreReadWhole) {
  EXPECT_TRUE(IsExtended(ExtendedKey(0)));
  EXPECT_FALSE(IsExtended(255));
  EXPECT_EQ(ScanCodeOf(ExtendedKey(scan::kDown)), scan::kDown);
  std::vector<int> keys;
  // Each zero byte is taken together with the scan code after it, so four reads give four keys;
  // read apart, Down would fill two places in the list.
  ScriptedPlatform p(Script().Key("Down").Type("a").Key("F1").Bytes(std::string(1, '\0') + "\x85"));
  p.Run([&](Platform& pl) {
    for (int i = 0; i < 4; ++i) keys.push_back(ReadKeyCode(pl));
    return 0;
  });
  EXPECT_EQ(keys, (std::vector<int>{ExtendedKey(scan::kDown), 'a', ExtendedKey(scan::kF1),
                                    ExtendedKey(0x85)}));
}

}  // namespace
}  // namespace ombi
