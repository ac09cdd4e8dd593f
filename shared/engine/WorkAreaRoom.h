#pragma once
// Text that goes on below earlier text in the work window without scrolling
// it: the exercises record where they write gaps and holes, and a scroll
// would move the rows under those places.
#include <string_view>

#include "shared/answer/TakeLetterFields.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// Writes the title at the cursor of the work window. When the first sentence
// of rest, drawn after it, would not end above row 20 and the title did not
// start at the top, the work area is cleared and the title written at its
// top instead. Gives where the title starts.
FieldPlace WriteTitleWithRoom(Context& ctx, std::string_view title, const TextBlock& rest);

// Ends the row the cursor is on: the cursor goes to column 1 of the next row
// (and stays when it is already at column 1). On the window's last row it
// stays where it is and the result is false: nothing more fits below.
bool EndRow(Context& ctx);

}  // namespace ombi
