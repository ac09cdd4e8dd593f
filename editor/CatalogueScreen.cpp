#include "editor/CatalogueScreen.h"

#include "shared/answer/NumberText.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kLeftRows = 18;  // entries 1 to 18 on the left
constexpr int kRightColumn = 40;

}  // namespace

void DrawCatalogue(ScreenUse use, int chosen) {
  for (int n = 1; n <= kCatalogueSize; ++n) {
    const CatalogueEntry e = FindCatalogueEntry(n);
    const bool left = n <= kLeftRows;
    SetColourRole(use, n == chosen ? kRoleHighlight : kRoleNormal);
    WriteAt(use, left ? 1 : kRightColumn, left ? n : n - kLeftRows,
            RightAligned(n, 2) + ' ' + Cp(e.variant->catalogueTitle));
  }
  SetColourRole(use, kRoleNormal);
}

int CatalogueClick(int screenCol, int screenRow) {
  // The work area starts at screen column 2, row 3.
  const int col = screenCol - 1, row = screenRow - 2;
  if (row < 1 || row > kLeftRows) return 0;
  if (col < kRightColumn) return row;
  // With 30 entries the right column has 12: row 12 gives 18 + 12 = 30, row 13 gives -1.
  return row <= kCatalogueSize - kLeftRows ? kLeftRows + row : -1;
}

}  // namespace ombi
