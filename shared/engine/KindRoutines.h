#pragma once
// The routine of each kind, in the table's form (see ExerciseKinds.h): one
// declaration under each letter whose routine is built, defined in the kind's
// own file shared/engine/RunKind.cpp.
#include "shared/engine/ExerciseRoutine.h"

namespace ombi {

// A: LECTURE; waits for [ENTREE] only in the student's runner.
RoutineResult RunReading(Context& ctx, ExerciseCounts& counts, RunPlace place);
// B: REPERAGE
RoutineResult RunChangedWords(Context& ctx, ExerciseCounts& counts, RunPlace place);
// C: MOTS NOUVEAUX
RoutineResult RunNewWords(Context& ctx, ExerciseCounts& counts, RunPlace place);
// D: MOTS COLLES
RoutineResult RunGluedWords(Context& ctx, ExerciseCounts& counts, RunPlace place);
// E: LACUNAIRE 1 (flag line "O") and 2
RoutineResult RunCloze(Context& ctx, ExerciseCounts& counts, RunPlace place);
// F: MOTS MELANGES
RoutineResult RunShuffledWords(Context& ctx, ExerciseCounts& counts, RunPlace place);
// G: DICTEE
RoutineResult RunDictation(Context& ctx, ExerciseCounts& counts, RunPlace place);
// H: RECITATION
RoutineResult RunRecitation(Context& ctx, ExerciseCounts& counts, RunPlace place);
// I: VOYELLES and CONSONNES
RoutineResult RunVowelsOrConsonants(Context& ctx, ExerciseCounts& counts, RunPlace place);
// J: PREMIERE LETTRE
RoutineResult RunFirstLetter(Context& ctx, ExerciseCounts& counts, RunPlace place);
// K: SILHOUETTE 1 to 4
RoutineResult RunSilhouette(Context& ctx, ExerciseCounts& counts, RunPlace place);
// L: LETTRES MELANGEES
RoutineResult RunShuffledLetters(Context& ctx, ExerciseCounts& counts, RunPlace place);
// M: DECRYPTAGE 1
RoutineResult RunDecodingByWords(Context& ctx, ExerciseCounts& counts, RunPlace place);
// N: PREM/DERN LETTRES
RoutineResult RunFirstAndLastLetters(Context& ctx, ExerciseCounts& counts, RunPlace place);
// O: DECRYPTAGE 2
RoutineResult RunDecodingByLetters(Context& ctx, ExerciseCounts& counts, RunPlace place);
// P: SKETCH 1 AVEC TEXTE: the text shown (slowly in the student's runner),
// then the dialogue.
RoutineResult RunSketchWithText(Context& ctx, ExerciseCounts& counts, RunPlace place);
// Q: SKETCH 2 SANS TEXTE, R: TRADUCTION, S: SKETCH 3 SANS TEXTE, W and X:
// DIVERS: the dialogue.
RoutineResult RunDialogue(Context& ctx, ExerciseCounts& counts, RunPlace place);
// T: DICTEE ORALE
RoutineResult RunSpokenDictation(Context& ctx, ExerciseCounts& counts, RunPlace place);
// U: LIGNES, PHRASES and PARAGRAPHES MELANGES
RoutineResult RunShuffledUnits(Context& ctx, ExerciseCounts& counts, RunPlace place);
// Y: LISTE DES MOTS
RoutineResult RunWordList(Context& ctx, ExerciseCounts& counts, RunPlace place);

}  // namespace ombi
