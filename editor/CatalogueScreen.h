#pragma once
// The exercise catalogue as the definition dialog shows it: entries 1 to 18
// in the left column of the work area, 19 to 31 in the right one.

#include "shared/screen/ScreenUse.h"

namespace ombi {

// Draws the 31 entries (number, blank, title) in the work area, the chosen
// one in colour role 2.
void DrawCatalogue(ScreenUse use, int chosen);

// What a click on the screen cell means: the entry under it (1 to 31); 0 for
// a click above or below the catalogue's 18 rows, which cancels like the
// number 0; -1 for the right column's rows without an entry, ignored.
int CatalogueClick(int screenCol, int screenRow);

}  // namespace ombi
