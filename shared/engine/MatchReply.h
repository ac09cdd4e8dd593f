#pragma once
// The check of a typed reply against the accepted variants of a dialogue
// group, with English contractions accepted in either form.
#include <string>

#include "shared/engine/ReplyGroup.h"

namespace ombi {

struct Context;

// True when the typed answer gives one of the variants (the word table's
// blocks). The answer is split into the working texts first: the second keeps
// it as typed, for the display of a right answer. Otherwise the answer comes
// back with the error mark at its first wrong character and the group's model
// becomes the variant that matched furthest.
bool MatchReply(Context& ctx, ReplyGroup& group, std::string& typed);

}  // namespace ombi
