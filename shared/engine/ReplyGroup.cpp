#include "shared/engine/ReplyGroup.h"

#include <algorithm>
#include <string>

#include "shared/Context.h"
#include "shared/engine/BuildWordTable.h"
#include "shared/text/Contractions.h"
#include "shared/text/Dictionary.h"
#include "shared/text/LineEnds.h"
#include "shared/text/TextStrings.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {
namespace {

bool BeginsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

// Passes the rest of a group whose variants did not all fit: up to and
// including its "*" line.
void PassRestOfGroup(Context& ctx, int end) {
  int& cursor = ctx.lesson.lineCursor;
  while (cursor < end)
    if (BeginsWith(ctx.lesson.lesson.Line(cursor++), '*')) break;
  ctx.engine.inTitle = false;
}

// Drops the "#" that leads a variant's first token; true when there was one.
// A "#" standing alone is dropped with its token.
bool DropLiteralMark(TextBlock& v, Dictionary& dict) {
  if (v.sentenceCount < 1 || v.sentences[1].wordCount < 1) return false;
  CodedSentence& s = v.sentences[1];
  const std::string w = dict.Word(s.codes[1]);
  if (!BeginsWith(w, '#')) return false;
  if (w.size() > 1) {
    s.codes[1] = AddWord(dict, std::string_view(w).substr(1));
  } else {
    for (int k = 1; k < s.wordCount; ++k) s.codes[k] = s.codes[k + 1];
    s.codes[s.wordCount] = 0;
    --s.wordCount;
  }
  return true;
}

}  // namespace

bool ReadGroupVariants(Context& ctx, int partEnd) {
  const BuildReport report = FillWordTable(ctx, partEnd);
  if (report.TooManyBlocks()) PassRestOfGroup(ctx, std::min(partEnd, ctx.lesson.lesson.lineCount));
  const WordTable& t = ctx.text.table;
  return t.blockCount > 1 || !HasNoWord(t.blocks[1], t.dictionary) ||
         !TrimBlanks(t.titles[1]).empty();
}

ReplyGroup PrepareGroup(Context& ctx, ExerciseCounts& counts) {
  WordTable& t = ctx.text.table;
  Dictionary& dict = t.dictionary;
  ReplyGroup g;
  // Expansion stops at the first variant written literally.
  int literalFrom = t.blockCount + 1;
  for (int b = t.blockCount; b >= 1; --b) {
    // The line end after a variant's title line above all, which the student
    // neither types nor sees before the reply.
    DropLeadingLineEnds(t.blocks[b], dict);
    if (DropLiteralMark(t.blocks[b], dict)) literalFrom = b;
  }
  g.expand = literalFrom > t.blockCount;

  const TextBlock& first = t.blocks[1];
  for (int s = 1; s <= first.sentenceCount; ++s) {
    const CodedSentence& cs = first.sentences[s];
    // Line ends inside the reply are no tokens the student types.
    int tokens = 0, letters = 0;
    for (int k = 1; k <= cs.wordCount; ++k) {
      const int len = static_cast<int>(dict.Word(cs.codes[k]).size());
      tokens += len > 0;
      letters += len;
    }
    if (tokens == 0) continue;  // a cue without reply asks for nothing
    counts.Add(tokens, letters + 10);
  }
  g.model = first;

  for (int b = 1; b < literalFrom; ++b) ExpandBlockContractions(t.blocks[b], dict);
  for (int b = 1; b <= t.blockCount; ++b)
    g.longest = std::max(g.longest, static_cast<int>(BlockToText(t.blocks[b], dict).size()));
  return g;
}

}  // namespace ombi
