#pragma once
// A block written token by token at the cursor with the layout of ShowBlock,
// the caller writing each token: as itself, as a gap, with hidden letters.
#include <functional>
#include <string_view>

#include "shared/text/WordTable.h"

namespace ombi {

struct Context;

// One token of the block and the two after it in its sentence (blanks past
// its end), as the layout rules look ahead.
struct TokenAt {
  int sentence = 0, word = 0;  // from 1
  std::string_view w, n, z;
};

// For each token: the line is wrapped when the token, with the marks that
// stay with it, does not fit; write(token) writes it at the cursor in the
// role it chooses; then the spacing after it is written in role 0.
void WriteTokens(Context& ctx, const TextBlock& block,
                 const std::function<void(const TokenAt&)>& write);

}  // namespace ombi
