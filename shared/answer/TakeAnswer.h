#pragma once
// The one typed-answer field of the system.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// What F1 does in a field.
namespace help {
constexpr int kNone = 0, kPart = 1, kRevealLetter = 2, kPairs = 3, kLetterAtCursor = 4, kNumber = 5,
              kShowAnswer = 6, kPartRun = 11, kPlaceLetter = 12, kLetterAndEnd = 14,
              kPartReview = 15, kCover = 99;
}

// Marks where the cursor starts in an answer passed in; removed on entry.
constexpr char kCursorMark = static_cast<char>(219);
// Leads an answer that F2 handed back for a review of the text.
constexpr char kReviewMark = 2;

// A block for fields whose help needs none.
const TextBlock& NoBlock();

// Takes one input in a field of maxLength characters at (col, row) of the
// current window. The answer and the help counter are changed in place; the
// results are left in ctx.answer.
void TakeAnswer(Context& ctx, char fill, char mode, std::string& answer, int row, int col,
                int fieldRole, int exitRole, int maxLength, int helpKind, int helpParam,
                const TextBlock& block, std::string_view expected, uint16_t& helpCounter,
                bool insertAtStart);

}  // namespace ombi
