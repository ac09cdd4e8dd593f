#pragma once
// The exercise definition dialog: the kind from the catalogue, the title,
// the kind's parameters and the content, written into the lesson text in the
// layout the list builder and the exercise routines read.
#include <string>
#include <vector>

#include "shared/lesson/ExerciseList.h"

namespace ombi {

struct EditorContext;

// The lines of an exercise before its content: the directive ("&", the
// letter, the title of 20 characters, whose 20 blanks leave the built-in
// title), then its parameter lines (the number without leading blanks, the
// O/N flag lines, "#2").
std::vector<std::string> ExerciseHeadLines(const ExerciseCode& code, const std::string& title,
                                           int parameter);

// Defines exercise m (count + 1 for a new one, which goes before the end
// directive) whose code is oldCode (" " for a new one). True when the lesson
// text was changed; cancelling any step before the lines are written, or
// choosing another kind for an exercise with content, changes nothing.
bool DefineExercise(EditorContext& ctx, const ExerciseCode& oldCode, int m);

}  // namespace ombi
