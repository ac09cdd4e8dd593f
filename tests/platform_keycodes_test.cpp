/*
 * Pins the tables that turn scan codes, Alt letters and control codes into characters and names,
 * then checks that a key sent as two bytes is read as one code. The table tests walk rows of input
 * and expected result. The last test queues bytes in a ScriptedPlatform and takes them back
 * through ReadKeyCode.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/platform/KeyCodes.h"
#include "shared/platform/ScriptedPlatform.h"

namespace ombi {
namespace {

// A letter of 0 means the scan code types no letter. Being a letter key is not enough: 16 is Alt-Q
// and still gives 0.
TEST(KeyCodes, AltKeysTypeTheirLetters) {
  const struct {
    uint8_t scan;
    uint8_t letter;
  } cases[] = {
      {18, 130}, {22, 163}, {23, 161}, {24, 162},  {30, 160},  {31, 225},
      {36, 168}, {49, 164}, {50, 173}, {124, 174}, {130, 175}, {16, 0},
      {59, 0},   {80, 0},   {0, 0},    {125, 0},   {255, 0},
  };
  // The int cast makes a failing row print its scan code as a number, since a uint8_t would print
  // as a character.
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<uint8_t>(AltLetter(c.scan)), c.letter) << int(c.scan);
}

TEST(KeyCodes, ScanCodeNames) {
  const struct {
    uint8_t scan;
    const char* name;
  } cases[] = {
      {15, "Shift-Tab"},   {16, "Alt-Q"},      {25, "Alt-P"},      {26, "0"},
      {29, "0"},           {30, "Alt-A"},      {38, "Alt-L"},      {39, "0"},
      {44, "Alt-Z"},       {50, "Alt-M"},      {51, "0"},          {59, "F1"},
      {68, "F10"},         {71, "Home"},       {72, "H"},          {73, "PgUp"},
      {74, "0"},           {75, "G"},          {76, "0"},          {77, "D"},
      {78, "0"},           {79, "END"},        {80, "B"},          {81, "PgDn"},
      {82, "Ins"},         {83, "Del"},        {84, "Shift-F1"},   {93, "Shift-F10"},
      {94, "Ctrl-F1"},     {103, "Ctrl-F10"},  {104, "Alt-F1"},    {113, "Alt-F10"},
      {114, "Ctrl-PrtSc"}, {115, "Ctrl-g"},    {116, "Ctrl-d"},    {117, "Ctrl-END"},
      {118, "Ctrl-PgDn"},  {119, "Ctrl-Home"}, {120, "Alt-1"},     {128, "Alt-9"},
      {129, "Alt-0"},      {130, "Alt--"},     {131, "Alt-="},     {132, "Ctrl-PgUp"},
      {133, "F11"},        {134, "F12"},       {135, "Shift-F11"}, {136, "Shift-F12"},
      {137, "Ctrl-F11"},   {138, "Ctrl-F12"},  {139, "Alt-F11"},   {140, "Alt-F12"},
      {141, "0"},          {255, "0"},         {0, "0"},           {14, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanCodeName(c.scan), c.name) << int(c.scan);
}

// Goes from letter to scan code and on to the name, so the two tables cannot drift apart: Q gives
// 16, which must be named Alt-Q.
TEST(KeyCodes, EveryAltLetterKeyIsNamedForItsLetter) {
  for (char c = 'A'; c <= 'Z'; ++c)
    EXPECT_EQ(ScanCodeName(AltLetterScan(c)), std::string("Alt-") + c) << c;
  EXPECT_EQ(AltLetterScan('e'), AltLetterScan('E'));
  EXPECT_EQ(AltLetterScan('1'), 0);
}

TEST(KeyCodes, ControlCodeNames) {
  const struct {
    uint8_t code;
    const char* name;
  } cases[] = {
      {0, "NUL"}, {7, "BEL"}, {8, "BS"},   {9, "HT"},   {10, "LF"},
      {12, "FF"}, {13, "CR"}, {18, "DC2"}, {26, "SUB"}, {27, "ESC"},
      {30, "TS"}, {31, "US"}, {32, "SP"},  {33, ""},    {200, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ControlCodeName(c.code), c.name) << int(c.code);
}

TEST(KeyCodes, ExtendedKeysAreReadWhole) {
  EXPECT_TRUE(IsExtended(ExtendedKey(0)));
  EXPECT_FALSE(IsExtended(255));
  EXPECT_EQ(ScanCodeOf(ExtendedKey(scan::kDown)), scan::kDown);
  std::vector<int> keys;
  // Seven bytes make four keys, as Down, F1 and the last one each begin with a zero byte.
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
