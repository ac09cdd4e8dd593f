#include "shared/engine/ShowWholeText.h"

#include <string>

#include "shared/Context.h"
#include "shared/engine/SpeakAloud.h"
#include "shared/text/WriteWord.h"

namespace ombi {

void ShowWholeText(Context& ctx, bool slow, const PieceHook& beforePiece) {
  const WordTable& t = ctx.text.table;
  TextScreen& scr = ctx.Scr();
  const int speed = slow ? 2 : 4;  // 50 ms or 1 ms per letter
  for (int k = 1; k <= t.blockCount; ++k) {
    if (beforePiece && !t.titles[k].empty()) beforePiece(t.titles[k]);
    scr.Write(t.titles[k]);
    if (!beforePiece) {
      ShowBlock(ctx, t.blocks[k], scr.WhereY(), scr.WhereX(), speed);
    } else {
      // Sentence by sentence, each drawn on from where the last one ended:
      // the layout is the whole block's.
      TextBlock one;
      one.sentenceCount = 1;
      for (int s = 1; s <= t.blocks[k].sentenceCount; ++s) {
        beforePiece(SentenceText(ctx, t.blocks[k], s));
        one.sentences[1] = t.blocks[k].sentences[s];
        ShowBlock(ctx, one, scr.WhereY(), scr.WhereX(), speed);
      }
    }
    // The next block starts on a new line.
    const int x = scr.WhereX();
    if (x >= 2 && x <= 78) scr.Write(std::string(79 - x, ' '));
  }
}

}  // namespace ombi
