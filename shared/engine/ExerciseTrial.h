#pragma once
// An exercise played without a screen, to learn what students would meet.
#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

// True when exercise n of the list (built from text) ends "Exercice
// impossible ..." as the student program plays it: it is played on a
// headless screen, its own choice of words made, while the student only
// presses [ENTREE]. False as soon as it waits for more.
bool EndsImpossible(const LessonText& text, const ExerciseList& list, int n);

}  // namespace ombi
