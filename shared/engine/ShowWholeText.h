#pragma once
// Drawing the whole analysed text in the work window.
#include <functional>
#include <string>

namespace ombi {

struct Context;

// Runs before a piece of the text is drawn, with its text (code page 850): a
// block's title, then each of its sentences.
using PieceHook = std::function<void(const std::string& text)>;

// Every block with its title, each block from a new line; letter by letter at
// 50 ms per letter when slow, else at 1 ms per letter.
void ShowWholeText(Context& ctx, bool slow, const PieceHook& beforePiece = {});

}  // namespace ombi
