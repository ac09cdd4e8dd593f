#pragma once
// The plan shared by the kinds that show each block as a masked working text
// (the word table's first working WordRows) and uncover it as the student
// types words of the block: silhouettes, shuffled letters, decoding by
// words. A block is done when the working text equals it.
//
// A kind's routine, per block b:
//   BuildWorkingText(ctx, b, mask);            // the kind's mask of each token
//   BlockPlace place;
//   if (!PlaceBlock(ctx, b, kLastTextRow, place)) return ExerciseImpossible(ctx);
//   if (!TypeWordsUntilFound(ctx, b, how, draw)) return RoutineResult::Abandoned;
//   ShowFoundBlock(ctx, b, place);
//   WaitBeforeNextBlock(ctx, b);
// where draw is the kind's drawing of one turn: WriteBlockTitle, the working
// text in the kind's manner, then EndTurnText.
#include <functional>
#include <string>
#include <string_view>

#include "shared/answer/TakeAnswer.h"

namespace ombi {

struct Context;

// The last work-window row that a block drawn with the prompt below may
// reach without scrolling the window.
constexpr int kLastTextRow = 18;

// A token is chosen when it has at least minLength characters and, when
// minLength is below 1, it stands in the block's word list (or in list 1
// when the block has none).
bool IsChosenToken(const Context& ctx, std::string_view token, int block, int minLength);

// Whether any token of any block is chosen (IsChosenToken): without one the
// kind has nothing to ask.
bool AnyChosenToken(const Context& ctx, int minLength);

// With a minimum length of 0 or less, reads the word lists written in the
// exercise's lines (after its parameter lines) into the candidate lists, from
// which IsChosenToken then chooses.
void ReadChoiceLists(Context& ctx, int minLength);

// The working text of the block: one row per sentence and one word per
// token, each token as mask gives it back (a token not chosen comes back
// unchanged). The mask is called once per token, in text order.
void BuildWorkingText(Context& ctx, int block,
                      const std::function<std::string(const std::string& token)>& mask);

// Where a block is drawn on every turn: its start in the work window and the
// last row that its text reaches.
struct BlockPlace {
  int col = 1, row = 1;
  int lastRow = 1;
};

// How the working text is laid out when drawn: by its own words (they may
// take more room than the block's while masked), or by the block's tokens.
enum class TextLayout { Working, Block };

// The block starts at the cursor of the work window. When its title and
// text (with the Working layout, as the working text stands and as the
// block itself) would pass lastRow from there, the work window is cleared
// and the block starts at its top. False when they pass lastRow even there:
// the block cannot be shown.
bool PlaceBlock(Context& ctx, int block, int lastRow, BlockPlace& place,
                TextLayout layout = TextLayout::Working);

// The work window, the cursor at the block's start, the title written.
void WriteBlockTitle(Context& ctx, int block, const BlockPlace& place);

// Blanks what is left of the cursor's line and the rows below it down to the
// block's last row, so that a working text that now takes less room leaves
// nothing of an earlier turn behind.
void EndTurnText(Context& ctx, const BlockPlace& place);

// What a turn does with the typed words.
struct WordTyping {
  HelpKind help = HelpKind::kRevealLetter;  // F1 in the field, on the block's working text
  bool revealLetters = false;               // a found word's letters are uncovered everywhere
  bool recordCodes = false;                 // a found word's letters enter the code table
  std::string_view codeAlphabet = {};
  std::string* codeTable = nullptr;  // with recordCodes
};

// The turns of one block until the working text equals it: draw, the prompt
// "MOTS DU TEXTE : " with the field after it, the typed words uncovered
// wherever they stand, the error tone when none was found and no help was
// asked. The words not found are offered again in the next turn. A block
// already equal takes no turn. False when Escape abandoned the exercise.
bool TypeWordsUntilFound(Context& ctx, int block, const WordTyping& how,
                         const std::function<void()>& draw);

// The found block: its title and working text at once from its start, the
// cursor kept where the text ends.
void ShowFoundBlock(Context& ctx, int block, const BlockPlace& place);

// When another block follows: the [ENTREE] wait, the cursor back below the
// block just shown.
void WaitBeforeNextBlock(Context& ctx, int block);

}  // namespace ombi
