/*
 * Fills the editor's button table for one screen: slots get a place, a label and a hot key, and
 * the whole table goes to DefineButtons in one call. Slots may share a place, as kEnd, kEscape and
 * kAdd do at 5, and two slots with the same label may answer to different keys, as kEnd does to F
 * and kEscape to Esc.
 */
#include "editor/EditorButtons.h"

#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Menu.h"

namespace ombi {

void DefineEditorButtons(ScreenUse use) {
  // A field left out keeps its default: kListArea has neither label nor hot key, and kRawLines has
  // no place or label.
  const ButtonDef table[] = {
      {.slot = editbutton::kEnd, .place = InMenuBar(5), .label = "Fin", .hotKey = 'F'},
      {.slot = editbutton::kLesson, .place = InMenuBar(20), .label = Cp("Leçon"), .hotKey = 'L'},
      {.slot = editbutton::kText, .place = InMenuBar(35), .label = "Texte", .hotKey = 'T'},
      {.slot = editbutton::kComment, .place = InMenuBar(50), .label = "Comment", .hotKey = 'C'},
      {.slot = editbutton::kExercises, .place = InMenuBar(65), .label = "Exercices", .hotKey = 'E'},
      {.slot = editbutton::kExercisesDown,
       .place = InMenuBar(65),
       .label = "Exercices",
       .hotKey = key::kDown},
      {.slot = editbutton::kEscape, .place = InMenuBar(5), .label = "Fin", .hotKey = key::kEsc},
      {.slot = editbutton::kAdd, .place = InMenuBar(5), .label = "Ajouter", .hotKey = 'A'},
      {.slot = editbutton::kModify, .place = InMenuBar(20), .label = "Modifier", .hotKey = 'M'},
      {.slot = editbutton::kMove, .place = InMenuBar(35), .label = Cp("Déplacer"), .hotKey = 'D'},
      {.slot = editbutton::kDelete, .place = InMenuBar(50), .label = "Supprimer", .hotKey = 'S'},
      {.slot = editbutton::kView, .place = InMenuBar(65), .label = "Voir", .hotKey = 'V'},
      {.slot = editbutton::kEnter,
       .place = InMenuBar(65),
       .label = " [ENTREE]",
       .hotKey = key::kEnter},
      // The list area: a click anywhere on the list chooses it.
      {.slot = editbutton::kListArea, .place = {.left = 3, .top = 3, .width = 75, .height = 19}},
      // Ctrl+R alone, without a button on the screen.
      {.slot = editbutton::kRawLines, .hotKey = 18},
  };
  DefineButtons(use, table);
}

}  // namespace ombi
