#include "editor/EditLineRange.h"

#include <optional>

#include "editor/EditorContext.h"
#include "editor/ShiftLines.h"
#include "editor/TextEntry.h"
#include "shared/classroom/FileNotices.h"
#include "shared/platform/Cp850.h"
#include "shared/screen/Windows.h"

namespace ombi {
namespace {

constexpr int kLineWidth = static_cast<int>(kLessonLineWidth);

// Where the first word of a line ends, as the join measures it (from 1):
// its first blank; for a line that begins with blanks, the blank after its
// first word (a line indented by more than 8 counts as ending at 1); 0 when
// there is no such blank.
int FirstWordEnd(const std::string& line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return 0;
  if (blank > 0) return static_cast<int>(blank) + 1;
  const std::size_t word = line.find_first_not_of(' ');
  if (word == std::string::npos) return 0;
  const std::size_t from = word + 1 > 8 ? 0 : word;
  const std::size_t end = line.find(' ', from);
  return end == std::string::npos ? 0 : static_cast<int>(end) + 1;
}

}  // namespace

std::string JoinLinesForEntry(std::vector<std::string> lines) {
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 == lines.size()) break;
    const int room = kLineWidth - static_cast<int>(lines[i].size());
    text += room > FirstWordEnd(lines[i + 1]) ? kParagraphMark : ' ';
  }
  return text;
}

void TooManyLines(EditorContext& ctx) {
  ShowAndWaitKey(ctx, Cp("Trop de lignes ; édition abandonnée"));
}

void EditLineRange(EditorContext& ctx, int first, int& last, int capacity, bool review) {
  LessonText& text = ctx.lesson.lesson;
  auto& buffers = ctx.editor.buffers;
  if (last > text.lineCount) last = text.lineCount;
  if (last < first) last = first - 1;
  if (last - first + 1 > kMaxLessonLines) last = first + kMaxLessonLines - 1;
  const int old = last - first + 1;
  std::vector<std::string> lines;
  for (int i = 0; i < old; ++i) {
    buffers[i] = text.Line(first + i);
    lines.push_back(buffers[i]);
  }
  SetText(ctx, JoinLinesForEntry(lines), true);

  ClearWorkArea(ctx);
  LinesInEntry& entry = ctx.editor.inEntry;
  entry = {.first = first, .count = old, .open = true};
  EditText(ctx, EditArea{}, "", capacity * kLineWidth, entry.changed, review);
  const bool changed = entry.changed;
  entry = {};
  // Lines only looked at keep their breaks: the cut below would reflow them.
  if (!changed) return;
  const std::optional<int> n = PutEntryLines(ctx, first, old, text);
  if (!n) {
    TooManyLines(ctx);
    return;
  }
  for (int i = 0; i < *n; ++i) buffers[i] = text.Line(first + i);
  last = first + *n - 1;
  ctx.editor.modified = true;
}

std::optional<int> PutEntryLines(EditorContext& ctx, int first, int old, LessonText& text) {
  std::vector<std::string> cut;
  for (std::string line = TakeTextLine(ctx, kLineWidth, true);
       !(line.size() == 1 && line[0] == kEndMark && TextUsedUp(ctx));
       line = TakeTextLine(ctx, kLineWidth, false)) {
    // More than the edit buffers hold would be lost: the edit is refused.
    if (cut.size() == ctx.editor.buffers.size()) return std::nullopt;
    cut.push_back(std::move(line));
  }
  const int n = static_cast<int>(cut.size());
  if (!ShiftLines(text, first, n - old)) return std::nullopt;
  for (int i = 0; i < n; ++i) text.SetLine(first + i, std::move(cut[i]));
  return n;
}

}  // namespace ombi
