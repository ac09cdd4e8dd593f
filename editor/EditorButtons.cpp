#include "editor/EditorButtons.h"

#include "shared/Context.h"
#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Menu.h"

namespace ombi {

void DefineEditorButtons(Context& ctx) {
  DefineButton(ctx, 1, 5, 23, 13, 3, 15, "Fin", 'F');
  DefineButton(ctx, 12, 20, 23, 13, 3, 15, Cp("Leçon"), 'L');
  DefineButton(ctx, 2, 35, 23, 13, 3, 15, "Texte", 'T');
  DefineButton(ctx, 14, 50, 23, 13, 3, 15, "Comment", 'C');
  DefineButton(ctx, 3, 65, 23, 13, 3, 15, "Exercices", 'E');
  DefineButton(ctx, 4, 65, 23, 13, 3, 15, "Exercices", key::kDown);
  DefineButton(ctx, 10, 5, 23, 13, 3, 15, "Fin", key::kEsc);
  DefineButton(ctx, 5, 5, 23, 13, 3, 15, "Ajouter", 'A');
  DefineButton(ctx, 11, 20, 23, 13, 3, 15, "Modifier", 'M');
  DefineButton(ctx, 7, 35, 23, 13, 3, 15, Cp("Déplacer"), 'D');
  DefineButton(ctx, 8, 50, 23, 13, 3, 15, "Supprimer", 'S');
  DefineButton(ctx, 9, 65, 23, 13, 3, 15, "Voir", 'V');
  DefineButton(ctx, 6, 65, 23, 13, 3, 15, " [ENTREE]", key::kEnter);
  DefineButton(ctx, 15, 3, 3, 75, 19, 15, "", kNoKey);
  DefineButton(ctx, 13, 0, 0, 0, 0, 15, "", 18);  // Ctrl+R
}

}  // namespace ombi
