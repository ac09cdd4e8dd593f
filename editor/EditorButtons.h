/*
 * Gives the editor's buttons their slot numbers, which must stay distinct, and declares the
 * function that defines them for a screen.
 */
#pragma once

#include "shared/screen/ScreenUse.h"

namespace ombi {

// Button slots of the editor.
namespace editbutton {
constexpr int kEnd = 1, kText = 2, kExercises = 3, kExercisesDown = 4, kAdd = 5, kEnter = 6,
              kMove = 7, kDelete = 8, kView = 9, kEscape = 10, kModify = 11, kLesson = 12,
              kRawLines = 13, kComment = 14, kListArea = 15;
}

void DefineEditorButtons(ScreenUse use);

}  // namespace ombi
