#include "shared/engine/ExerciseLines.h"

#include <charconv>

#include "shared/Context.h"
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
  const std::string& l = ctx.lesson.lesson.Line(cursor);
  return !l.empty() && l[0] == '*';
}

}  // namespace

void ReadWordPairs(Context& ctx) {
  WordPairList& list = ctx.engine.pairs;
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
  ctx.engine.pairs.count = static_cast<int>(words.size());
}

int16_t ReadNumberLine(Context& ctx) {
  const std::string& l = ctx.lesson.lesson.Line(ctx.lesson.lineCursor);
  ++ctx.lesson.lineCursor;
  std::size_t i = 0;
  while (i < l.size() && l[i] == ' ') ++i;
  std::size_t end = l.size();
  // Blanks after the number are invisible in the editor: they are allowed too.
  while (end > i && l[end - 1] == ' ') --end;
  if (i + 1 < end && l[i] == '+' && l[i + 1] != '-') ++i;
  int16_t value = 0;
  const char* first = l.data() + i;
  const char* last = l.data() + end;
  if (first == last) return 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return 0;
  return value;
}

}  // namespace ombi
