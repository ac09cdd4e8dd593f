/*
 * Lays out a block while a callback does the drawing: each token goes through wrap, write and
 * spacing, in that order.
 */
#include "shared/text/WriteTokens.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"
#include "shared/text/Spacing.h"
#include "shared/text/WriteWord.h"

namespace ombi {

void WriteTokens(Context& ctx, const TextBlock& block,
                 const std::function<void(const TokenAt&)>& write) {
  const Dictionary& dict = ctx.text.table.dictionary;
  for (int s = 1; s <= block.sentenceCount; ++s) {
    const CodedSentence& sent = block.sentences[s];
    for (int j = 1; j <= sent.wordCount; ++j) {
      const TokenAt t{s, j, dict.Word(sent.codes[j]), WordOrBlank(dict, sent, j + 1),
                      WordOrBlank(dict, sent, j + 2)};
      WrapBeforeWord(ctx, t.w, t.n, t.z);
      write(t);
      // The callback may leave another role set. The column is read after it has written, because
      // a token that fills the line takes no blank.
      SetColourRole(ctx, kRoleNormal);
      ctx.Scr().Write(SpacingAfter(t.w, t.n, ctx.Scr().WhereX()));
    }
  }
}

}  // namespace ombi
