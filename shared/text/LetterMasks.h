#pragma once
// Letters hidden behind "_" with every other character left in view: the
// gaps of the cloze texts and the holes of the missing-letter exercises.
#include <string>
#include <string_view>

namespace ombi {

// A letter of the character classes: a vowel, a consonant, Y or y.
bool IsLetter(char c);

// The word with each letter replaced by "_" (aujourd'hui gives _______'__).
std::string MaskLetters(std::string_view w);

// True when the word can be typed back in an answer field: it is not empty
// and holds no control character (a title's line break is a token of its own).
bool CanBeTyped(std::string_view w);

}  // namespace ombi
