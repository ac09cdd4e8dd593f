#pragma once
// The letters of code page 850 beyond A-Z and a-z: each small letter with
// its capital (0 when the code page has none) and the letter A-Z it folds
// to. The character classes, the fold key and the case changes of text words
// all read this one table.
#include <cstdint>

namespace ombi {

struct Cp850Letter {
  uint8_t small;
  uint8_t capital;
  char base;
};

inline constexpr Cp850Letter kCp850Letters[] = {
    {129, 154, 'U'},  // ü Ü
    {130, 144, 'E'},  // é É
    {131, 182, 'A'},  // â Â
    {132, 142, 'A'},  // ä Ä
    {133, 183, 'A'},  // à À
    {134, 143, 'A'},  // å Å
    {135, 128, 'C'},  // ç Ç
    {136, 210, 'E'},  // ê Ê
    {137, 211, 'E'},  // ë Ë
    {138, 212, 'E'},  // è È
    {139, 216, 'I'},  // ï Ï
    {140, 215, 'I'},  // î Î
    {141, 222, 'I'},  // ì Ì
    {145, 146, 'A'},  // æ Æ
    {147, 226, 'O'},  // ô Ô
    {148, 153, 'O'},  // ö Ö
    {149, 227, 'O'},  // ò Ò
    {150, 234, 'U'},  // û Û
    {151, 235, 'U'},  // ù Ù
    {152, 0, 'Y'},    // ÿ
    {155, 157, 'O'},  // ø Ø
    {160, 181, 'A'},  // á Á
    {161, 214, 'I'},  // í Í
    {162, 224, 'O'},  // ó Ó
    {163, 233, 'U'},  // ú Ú
    {164, 165, 'N'},  // ñ Ñ
    {198, 199, 'A'},  // ã Ã
    {208, 209, 'D'},  // ð Ð
    {213, 0, 'I'},    // ı
    {225, 0, 'S'},    // ß
    {228, 229, 'O'},  // õ Õ
    {231, 232, 'T'},  // þ Þ
    {236, 237, 'Y'},  // ý Ý
};

}  // namespace ombi
