#pragma once
// Before the exercises of a lesson change places, go or come: the students
// whose results would no longer match their exercises are counted, and the
// teacher asked.
#include "shared/lesson/ExerciseList.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

struct EditorContext;

// True when the lesson may become text: no student of the classroom would
// have a result that stops counting (the list before is the lesson's now),
// or the teacher said yes to "Résultats de N élèves ne correspondant plus :
// continuer".
bool ResultsMayMove(EditorContext& ctx, const ExerciseList& before, const LessonText& text);

}  // namespace ombi
