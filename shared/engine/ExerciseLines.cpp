#include "shared/engine/ExerciseLines.h"

#include <algorithm>

#include "shared/Context.h"
#include "shared/engine/ExerciseCatalogue.h"
#include "shared/engine/ExerciseKinds.h"
#include "shared/engine/WordPairList.h"
#include "shared/text/Tokens.h"
#include "shared/text/TrimBlanks.h"
#include "shared/text/WordTable.h"

namespace ombi {
namespace {

// Takes the line at the cursor, trimmed, and advances the cursor.
std::string TakeTrimmedLine(Context& ctx) {
  std::string l = TrimBlanks(ctx.lesson.lesson.Line(ctx.lesson.lineCursor));
  ++ctx.lesson.lineCursor;
  return l;
}

// The content ends before a line beginning with "*", or with the lesson.
bool AtContentEnd(const Context& ctx) {
  const int cursor = ctx.lesson.lineCursor;
  if (cursor > ctx.lesson.lesson.lineCount) return true;
  // Tests the untrimmed line, so a "*" after a leading blank is still content.
  const std::string& l = ctx.lesson.lesson.Line(cursor);
  return !l.empty() && l[0] == '*';
}

}  // namespace

void ReadWordPairs(Context& ctx) {
  WordPairList& list = *ctx.engine.pairs;
  list.count = 0;
  do {
    std::string l = TakeTrimmedLine(ctx);
    if (l.empty() || list.count == kWordPairsMax) continue;
    ++list.count;
    WordPair& p = list.Entry(list.count);
    p.found = false;
    p.first = CutFirstWord(l, false);
    p.second = l.substr(0, kTokenMax);
  } while (!AtContentEnd(ctx));
}

void ReadWordLines(Context& ctx, std::vector<std::string>& words) {
  words.clear();
  do {
    std::string l = TakeTrimmedLine(ctx);
    if (l.empty() || words.size() == kWordPairsMax) continue;
    words.push_back(l.substr(0, kTokenMax));
  } while (!AtContentEnd(ctx));
  ctx.engine.pairs->count = static_cast<int>(words.size());
}

ExerciseParameters TakeParameters(Context& ctx) {
  int& cursor = ctx.lesson.lineCursor;
  const ExerciseList& list = ctx.lesson.exercises;
  for (int n = 1; n <= list.count; ++n) {
    const ExerciseEntry& e = list.Entry(n);
    if (e.firstLine != cursor - 1 || e.parameter < 0) continue;
    cursor += 1 + static_cast<int>(e.flags.size());
    return {e.parameter, e.flags};
  }
  // A directive the list does not hold (a list built before the text
  // changed): read by the same reader.
  const std::string& directive = ctx.lesson.lesson.Line(cursor - 1);
  const ExerciseKind* kind = directive.size() >= 2 ? FindKind(directive[1]) : nullptr;
  if (!kind) return {};
  ExerciseEntry e;
  ReadParameterLines(ctx.lesson.lesson, *kind, cursor, e);
  return {std::max<int>(e.parameter, 0), e.flags};
}

}  // namespace ombi
