#pragma once
// The button table that the student program and the viewer share.

#include "shared/screen/ScreenUse.h"

namespace ombi {

// Button slots of the student program and the viewer.
namespace button {
constexpr int kLesson = 1, kResume = 2, kContinue = 3, kExercise = 4, kEnd = 5, kEnter = 6,
              kStudent = 7, kStart = 8, kExerciseDown = 9, kWorkArea = 10, kDetail = 11,
              kScores = 12, kGlobal = 13;
}

// Defines the thirteen buttons.
void DefineStudentButtons(ScreenUse use);

}  // namespace ombi
