#pragma once
// The one typed-answer field of the system.
#include <cstdint>
#include <span>
#include <string>

#include "shared/screen/Windows.h"
#include "shared/text/WordLookups.h"
#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// What F1 does in a field (the numbers are the kinds' own).
enum class HelpKind : int {
  kNone = 0,            // nothing; the field ends as if confirmed
  kPart = 1,            // the block shown at the field for a second
  kRevealLetter = 2,    // the first wrong letter of the working text put right
  kPairs = 3,           // the words still to be found shown for a second
  kLetterAtCursor = 4,  // the expected letter at the cursor; the field stays open
  kNumber = 5,          // the expected number put in the field
  kShowAnswer = 6,      // the expected answer shown for a second
  kPartRun = 11,        // as kPart
  kPlaceLetter = 12,    // the first misplaced letter moved into place
  kLetterAndEnd = 14,   // as kLetterAtCursor, then the field ends confirmed
  kPartReview = 15,     // as kPart; F2 also hands the answer back for a review
  kCover = 99,          // no help: the dictation's cover over the model text
};

// The character filter.
enum class FieldMode : char {
  kAny = ' ',
  kLetters = 'A',
  kVowels = 'O',
  kConsonants = 'N',
  kBlanks = 'Z',  // only blanks are typed: words run together are split
};

// A maxLength that makes the field end at column 78 of the next line.
constexpr int kToNextLineEnd = 255;

// Marks where the cursor starts in an answer passed in; removed on entry.
constexpr char kCursorMark = static_cast<char>(219);
// Leads an answer that F2 handed back for a review of the text.
constexpr char kReviewMark = 2;

// A cell of the current window.
struct CellPlace {
  int col = 0, row = 0;
};

// One answer field. Designated initialisers name the fields in this order:
//   TakeAnswer(ctx, {.col = 10, .row = 5, .maxLength = 4, .fixed = true}, answer);
struct FieldSpec {
  int col = 1, row = 1;  // the first cell, in the current window
  int maxLength = 1;     // characters the field holds, or kToNextLineEnd
  char fill = ' ';       // drawn in the empty positions
  FieldMode mode = FieldMode::kAny;
  ColourRole fieldRole = kRoleNormal;  // while typing
  ColourRole exitRole = kRoleNormal;   // the final answer redrawn
  // A fill-in-the-blank field: the answer passed in has the field's length,
  // typing overwrites, deleting pads with the fill character, and the input
  // ends by itself past the last position. Otherwise it starts inserting.
  bool fixed = false;
  // A fixed field that takes blanks too (a new word written with a blank).
  bool blankInFixed = false;
  HelpKind helpKind = HelpKind::kNone;
  int blockNumber = 0;     // kRevealLetter, kPlaceLetter: the working text's block
  int expectedNumber = 0;  // kNumber
  int coverLead = 0;       // kCover: how far the cover runs ahead of the cursor
  // kCover: the cell of each character of the model (the expected answer),
  // wherever its layout put it; empty: the model's cells flow from the
  // field's column nine rows above the field, as the field's own do.
  std::span<const CellPlace> coverCells = {};
  const TextBlock* block = nullptr;      // kPart, kPartRun, kPartReview: what is shown
  std::string expected = {};             // kLetterAtCursor, kLetterAndEnd, kShowAnswer
  std::span<const WordPair> pairs = {};  // kPairs: the second words of those not found are shown
};

// How one input in the field ended.
struct AnswerResult {
  bool helpUsed = false;   // F1 was pressed during the input
  bool escaped = false;    // it ended with Esc
  bool leftField = false;  // its last event was the left arrow
  // It ended with Enter; in a kLetterAndEnd field only the Enter that F1 gives.
  bool confirmed = false;
  int clickButtons = 0;  // buttons of the event that ended the last wait, 0 for a key
  int lastClickCol = 0;  // the input's last click, relative to the window of the field
  int lastClickRow = 0;
};

// Takes one input in the field. The answer and the help counter are changed
// in place.
AnswerResult TakeAnswer(Context& ctx, const FieldSpec& field, std::string& answer,
                        uint16_t& helpCounter);
// The same for a field whose help charges no one.
AnswerResult TakeAnswer(Context& ctx, const FieldSpec& field, std::string& answer);

// True when F2 handed the answer back for a review of the text (kPartReview):
// the lead mark is removed and the cursor mark kept, so the answer can be
// passed to the next call as it stands.
bool ReviewAsked(std::string& answer);

}  // namespace ombi
