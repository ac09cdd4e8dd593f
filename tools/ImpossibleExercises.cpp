/*
 * Tries each exercise of the list with EndsImpossible and adds a problem, at its directive line,
 * for each one that ends so.
 */
#include <string>

#include "shared/engine/ExerciseTrial.h"
#include "tools/LessonProblems.h"

namespace ombi {

void CollectImpossibleExercises(const LessonText& text, const ExerciseList& list,
                                std::vector<LessonProblem>& problems) {
  // Exercises count from 1, as Entry expects and as the message tells them.
  for (int n = 1; n <= list.count; ++n) {
    if (!EndsImpossible(text, list, n)) continue;
    problems.push_back(
        {list.Entry(n).firstLine, "exercise " + std::to_string(n) +
                                      " gives the students nothing to answer: ombi ends it with "
                                      "\"Exercice impossible ...\" and counts nothing"});
  }
}

}  // namespace ombi
