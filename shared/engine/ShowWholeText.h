#pragma once
// Drawing the whole analysed text in the work window.

namespace ombi {

struct Context;

// Every block with its title, each block from a new line; letter by letter at
// 50 ms per letter when slow, else at 1 ms per letter.
void ShowWholeText(Context& ctx, bool slow);

}  // namespace ombi
