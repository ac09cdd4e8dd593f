#pragma once
// The text builder's line reader.
#include <string>

namespace ombi {

struct Context;

// The line-end mark: a line end the author typed where the next line's first
// word would still have fitted.
constexpr char kLineEndMark = 31;

// The line at the line cursor, which advances by 1. Lines of a bracketed
// title get CR LF; a line that ends before the next line's first word would
// have filled it gets the line-end mark. Keeps InTitle up to date. A line at
// stopLine ends what is read as a line beginning with "*" does: the line
// before it gets no line-end mark.
std::string ReadTextLine(Context& ctx, int stopLine = 0);

}  // namespace ombi
