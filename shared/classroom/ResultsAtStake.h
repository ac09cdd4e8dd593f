#pragma once
// What a change of a lesson's exercise list does to the results the
// classroom's students already have for it.
#include <string>
#include <string_view>

#include "shared/lesson/ExerciseList.h"

namespace ombi {

// How many students' results files in dir hold, in their record of the
// lesson, a result that counts for an exercise of before and would not count
// for the exercise then at its place in after (CountedSlot). Files that
// cannot be read, or are too short, count for nothing.
int StudentsWithResultsAtStake(const std::string& dir, std::string_view lesson,
                               const ExerciseList& before, const ExerciseList& after);

}  // namespace ombi
