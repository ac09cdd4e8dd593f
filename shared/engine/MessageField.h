#pragma once
// The answer field of the message box, for the kinds that ask for words
// typed after a prompt there.
#include <string_view>

#include "shared/answer/TakeAnswer.h"

namespace ombi {

struct Context;

// Shows the prompt in the message box and gives the field that follows it
// there, up to the box's frame, typed and redrawn in inverse; the caller
// adds the help.
FieldSpec MessageField(Context& ctx, std::string_view prompt);

}  // namespace ombi
