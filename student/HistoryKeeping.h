#pragma once
// The student program's side of the run history: each scored run added to
// the classroom's database, without ever holding the pupil up.
#include "shared/classroom/RunHistory.h"

namespace ombi {

struct StudentContext;

// Adds the run to the history with the date and time, the student and the
// lesson. The first failure turns the history off for the
// rest of the program's run with one notice; the results files are written
// as before whatever happens here.
void KeepInHistory(StudentContext& ctx, const ScoredRun& scored);

}  // namespace ombi
