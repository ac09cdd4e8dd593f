#pragma once
// The parts of the text that a dictation takes one at a time, block by
// block, with their items and time, shared by DICTEE and DICTEE ORALE.
#include <functional>
#include <string>

#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

// A part's answer field, in both dictations: 232 characters, three rows.
inline constexpr int kPartAnswerMax = 232;
// The model written quickly, 20 ms a letter: again after a check in DICTEE,
// as the correction in DICTEE ORALE.
inline constexpr int kModelSpeedQuick = 3;

// Plays a part, now in the word table's part block under its block's title;
// false when the pupil escaped.
using PartPlayer = std::function<bool(const std::string& title)>;

// Each part as TakeBlockPart cuts it (those of line ends only skipped) adds
// its glued length × lead div 10 items and 2 seconds a character to the
// counts, then is played; between blocks that had a part, [ENTREE] and a
// clear work window. Abandoned when a part was escaped.
RoutineResult PlayDictationParts(Context& ctx, ExerciseCounts& counts, int lead,
                                 const PartPlayer& play);

}  // namespace ombi
