#pragma once
// Cutting texts into tokens: words (with French elisions) and punctuation marks.
#include <string>
#include <string_view>

namespace ombi {

// Cuts the next token (at most 20 characters) off the front of the text; the
// text keeps what follows. A blank text gives the empty token and becomes empty.
std::string NextToken(std::string& text);

// The same without copying: the token starting at pos, which moves past it.
std::string_view TokenAt(std::string_view text, size_t& pos);

// The first word of a directive line, which keeps the rest, trimmed. With
// hyphenSeparates false a hyphenated word stays whole.
std::string CutFirstWord(std::string& line, bool hyphenSeparates);

}  // namespace ombi
