#pragma once
// What a teacher wants to know about a lesson before students meet it, found
// in the loaded text and its exercise list. Lines are lesson-text lines.
#include <optional>
#include <string>
#include <vector>

#include "shared/engine/ExerciseCatalogue.h"
#include "shared/lesson/LessonText.h"

namespace ombi {

struct LessonProblem {
  int textLine = 0;
  std::string message;
};

// Directives: unknown letters, more than 18 exercises, U digits, and the "*"
// line that must end the main text.
void CollectExerciseProblems(const LessonText& text, const ExerciseList& list,
                             const ExerciseListChanges& changes,
                             std::vector<LessonProblem>& problems);

// No "*" line ends the main text: a problem at the first directive, or at
// the last line when there is none. Nothing when the line is there.
std::optional<LessonProblem> MissingStarLine(const LessonText& text, const ExerciseList& list);

// Limits that the engine's text builder meets while it analyses the main
// text (titled blocks, distinct tokens, sentence and block lengths).
void CollectTextBuilderProblems(const LessonText& text, const ExerciseList& list,
                                std::vector<LessonProblem>& problems);

// Exercises that the student program ends "Exercice impossible ..." before
// the students can answer anything (no word reaches the minimum length, a
// text without letters...), each at its directive line. Each exercise is
// played on a headless screen to find out.
void CollectImpossibleExercises(const LessonText& text, const ExerciseList& list,
                                std::vector<LessonProblem>& problems);

}  // namespace ombi
