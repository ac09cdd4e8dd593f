#pragma once
// The readings of a text typed without blanks across the answer field's
// screen-line ends (the field wraps hard at column 78).
#include <string>

namespace ombi {

struct Context;

// First call (variant empty): the text as typed. Each further call adds a
// blank at another combination of the line ends that fall inside a word.
// False when there is no further variant.
bool NextWrapVariant(Context& ctx, const std::string& typed, std::string& variant, int startColumn);

}  // namespace ombi
