#pragma once
// Tokens written back into one plain string (at most 255 characters), with the
// spacing of the layout and single blanks; the string ends with a blank.
#include <string>

#include "shared/text/WordTable.h"

namespace ombi {

std::string RowsToText(const WordRows& rows);
// Line-end marks inside a sentence are left out.
std::string BlockToText(const TextBlock& block, const Dictionary& dict);

}  // namespace ombi
