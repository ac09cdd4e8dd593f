/*
 * Gives each button slot its place, label and hot key in one table and hands that to DefineButtons
 * for the chosen screen use. Several buttons share a place in the menu bar (four stand at 65,
 * three at 50), and the hot keys C and E each serve two, so check those overlaps before moving or
 * renaming one.
 */
#include "shared/classroom/StudentButtons.h"

#include "shared/platform/Cp850.h"
#include "shared/platform/KeyCodes.h"
#include "shared/screen/Menu.h"

namespace ombi {

void DefineStudentButtons(ScreenUse use) {
  // Labels with accents go through Cp to become code page 850; plain ASCII ones read the same in
  // both encodings. The work area has neither label nor hot key.
  const ButtonDef table[] = {
      {.slot = button::kLesson, .place = InMenuBar(20), .label = Cp("Leçon"), .hotKey = 'L'},
      {.slot = button::kResume, .place = InMenuBar(65), .label = "Reprendre", .hotKey = 'R'},
      {.slot = button::kContinue, .place = InMenuBar(65), .label = "Continuer", .hotKey = 'C'},
      {.slot = button::kExercise, .place = InMenuBar(50), .label = " Exercice", .hotKey = 'E'},
      {.slot = button::kEnd, .place = InMenuBar(5), .label = "Fin", .hotKey = 'F'},
      {.slot = button::kEnter, .place = InMenuBar(65), .label = " [ENTREE]", .hotKey = key::kEnter},
      {.slot = button::kStudent, .place = InMenuBar(35), .label = "Eleve", .hotKey = 'E'},
      {.slot = button::kStart, .place = InMenuBar(65), .label = "Commencer", .hotKey = 'C'},
      {.slot = button::kExerciseDown,
       .place = InMenuBar(50),
       .label = " Exercice",
       .hotKey = key::kDown},
      // The work area: a click anywhere on the text chooses it.
      {.slot = button::kWorkArea, .place = {.left = 3, .top = 3, .width = 75, .height = 19}},
      {.slot = button::kDetail, .place = InMenuBar(50, 8), .label = Cp("Détail"), .hotKey = 'D'},
      {.slot = button::kScores, .place = InMenuBar(70, 8), .label = "Scores", .hotKey = 'S'},
      {.slot = button::kGlobal, .place = InMenuBar(60, 8), .label = "Global", .hotKey = 'G'},
  };
  DefineButtons(use, table);
}

}  // namespace ombi
