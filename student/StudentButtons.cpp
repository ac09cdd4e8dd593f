/*
 * Defines the numbered buttons that the menus later draw and offer by number, so this must run
 * before the first menu. Some share a place, such as 2, 3, 6 and 8, and would cover each other if
 * drawn together.
 */
#include "student/StudentButtons.h"

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Menu.h"

namespace ombi {

void DefineStudentButtons(Context& ctx) {
  DefineButton(ctx, 1, 20, 23, 13, 3, 15, Cp("Leçon"), 'L');
  DefineButton(ctx, 2, 65, 23, 13, 3, 15, "Reprendre", 'R');
  DefineButton(ctx, 3, 65, 23, 13, 3, 15, "Continuer", 'C');
  DefineButton(ctx, 4, 50, 23, 13, 3, 15, " Exercice", 'E');
  DefineButton(ctx, 5, 5, 23, 13, 3, 15, "Fin", 'F');
  DefineButton(ctx, 6, 65, 23, 13, 3, 15, " [ENTREE]", '\r');
  DefineButton(ctx, 7, 35, 23, 13, 3, 15, "Eleve", 'E');
  DefineButton(ctx, 8, 65, 23, 13, 3, 15, "Commencer", 'C');
  // Same place and label as button 4, but answering to the Down key.
  DefineButton(ctx, 9, 50, 23, 13, 3, 15, " Exercice", ExtendedKey(scan::kDown));
  DefineButton(ctx, 10, 3, 3, 75, 19, 15, "", kNoKey);
  DefineButton(ctx, 11, 50, 23, 8, 3, 15, Cp("Détail"), 'D');
  DefineButton(ctx, 12, 70, 23, 8, 3, 15, "Scores", 'S');
  DefineButton(ctx, 13, 60, 23, 8, 3, 15, "Global", 'G');
}

}  // namespace ombi
