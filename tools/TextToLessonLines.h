#pragma once
// A teacher's UTF-8 text as code-page-850 lines, with every character that
// the code page cannot hold reported by line and column. The characters that
// word processors type for French (curly quotes and apostrophes, oe, the
// ellipsis, dashes, no-break and thin spaces) are folded to their plain
// forms, with a note for each kind of fold.
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

struct TextProblem {
  int line = 0;
  int column = 0;  // in characters, from 1
  std::string message;
};

struct ConvertedText {
  std::vector<std::string> lines;  // code page 850; a refused character is '?'
  std::vector<TextProblem> problems;
  // One per kind of fold, at its first place, in the order first met.
  std::vector<TextProblem> folds;
};

// Splits at LF (a CR before the LF is dropped; a final line end makes no
// extra line), skips a leading byte-order mark and converts each character.
ConvertedText TextToLessonLines(std::string_view utf8);

// Lines joined with CR LF, the way a lesson body holds them (plain).
std::string JoinAsBody(const std::vector<std::string>& lines);

}  // namespace ombi
