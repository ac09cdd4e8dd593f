#pragma once
// Uncovering a masked or coded working text as the student finds words and letters.
#include <string>
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

// Writes every typed word that stands in the block into the working text at
// its places (byte-exact). With revealLetters, the letters of the found word
// are also uncovered everywhere in the block (in either case); with
// recordCodes, the code table learns the code of each of its letters.
// Gives the typed words not found, joined by single blanks.
std::string RevealFoundWords(const WordTable& table, int block, WordList typed, WordRows& working,
                             bool revealLetters, bool recordCodes, std::string_view codeAlphabet,
                             std::string& codeTable, bool& found);

// Writes a guess for a code symbol into the working text (table.work) at every
// place where the coded copy (table.work2) holds the symbol: the block's own
// letter when the guess is right but for case and accents, else the guess.
// The guess "_" puts the symbol back. A place where the block itself has the
// symbol's character was not coded and keeps it.
void SetCodedLetter(WordTable& table, int block, char guess, char symbol);

}  // namespace ombi
