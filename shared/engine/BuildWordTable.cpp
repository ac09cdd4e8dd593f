#include "shared/engine/BuildWordTable.h"

#include <algorithm>
#include <string>

#include "shared/Context.h"
#include "shared/engine/ReadTextLine.h"
#include "shared/lesson/Startup.h"
#include "shared/text/CharClasses.h"
#include "shared/text/Dictionary.h"

namespace ombi {
namespace {

void OpenSentence(CodedSentence& s) {
  s.wordCount = 0;
  s.codes.fill(0);
}

bool BeginsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

void AppendTitle(std::string& title, std::string_view part) {
  const std::size_t room = kTextMax > title.size() ? kTextMax - title.size() : 0;
  title.append(part.substr(0, std::min(part.size(), room)));
}

}  // namespace

int BlockCapacity(const Context& ctx) {
  const int c = ctx.settings.blockCapacity;
  // Before the start-up has run (tests, tools) the whole table is available.
  return c >= 1 && c <= kBlocksMax ? c : kBlocksMax;
}

namespace {

// Where the filling stands in the current block.
struct Filling {
  int s = 1;             // the sentence being filled
  int w = 0;             // its words
  bool pending = false;  // a sentence end was seen
  bool titled = false;   // a title line was seen
};

// Block b starts afresh with one open sentence.
void StartBlock(TextBlock& b, Filling& f) {
  b.sentenceCount = 1;
  f.s = 1;
  f.w = 0;
  f.pending = false;
  OpenSentence(b.sentences[1]);
}

// The title of a line starting with "[", over as many lines as it takes;
// line keeps what follows its "]".
void ReadTitle(Context& ctx, int stopLine, int end, std::string& line, std::string& title) {
  const LessonText& text = ctx.lesson.lesson;
  const int& cursor = ctx.lesson.lineCursor;
  title.clear();
  line.erase(0, 1);
  while (line.find(']') == std::string::npos) {
    AppendTitle(title, line);
    // A title never closed ends with the main text or with the lesson.
    if (cursor >= end || BeginsWith(text.Line(cursor), '*')) {
      line.clear();
      ctx.engine.inTitle = false;
      break;
    }
    line = ReadTextLine(ctx, stopLine);
  }
  const std::size_t close = line.find(']');
  if (close != std::string::npos) {
    AppendTitle(title, std::string_view(line).substr(0, close));
    line.erase(0, close + 1);
  }
}

// One word code of the line lineRead added to block b: a sentence end seen
// before it opens the next sentence.
void AddCode(const Dictionary& dict, TextBlock& b, WordCode c, int lineRead, Filling& f,
             BuildReport& report) {
  if (c == 0 && report.tooManyTokensLine == 0) report.tooManyTokensLine = lineRead;
  if (f.pending) {
    if (f.s < kBlockSentences) {
      ++b.sentenceCount;
      f.s = b.sentenceCount;
      OpenSentence(b.sentences[f.s]);
      f.w = 0;
      f.pending = false;
    } else if (report.longBlockLine == 0) {
      report.longBlockLine = lineRead;
    }
  }
  CodedSentence& cs = b.sentences[f.s];
  if (f.w < kSentenceWords) {
    ++cs.wordCount;
  } else if (report.longSentenceLine == 0) {
    report.longSentenceLine = lineRead;
  }
  f.w = cs.wordCount;
  cs.codes[f.w] = c;
  const std::string& word = dict.Word(c);
  if (!word.empty() && SentenceEnd.Has(word[0])) f.pending = true;
}

}  // namespace

BuildReport FillWordTable(Context& ctx, int stopLine) {
  BuildReport report;
  WordTable& t = ctx.text.table;
  const LessonText& text = ctx.lesson.lesson;
  const int& cursor = ctx.lesson.lineCursor;
  const int capacity = BlockCapacity(ctx);
  const int end = stopLine > 0 ? std::min(stopLine, text.lineCount) : text.lineCount;

  ResetDictionary(t.dictionary);
  t.blockCount = 1;
  Filling f;
  StartBlock(t.blocks[1], f);
  t.titles[1].clear();
  while (cursor < end) {
    std::string line = ReadTextLine(ctx, stopLine);
    if (BeginsWith(line, '*')) break;
    if (BeginsWith(line, '[')) {
      if (t.blockCount == capacity) {
        report.tooManyBlocksLine = cursor - 1;
        return report;
      }
      // The first title reuses block 1: words before it are dropped.
      if (f.titled) ++t.blockCount;
      f.titled = true;
      StartBlock(t.blocks[t.blockCount], f);
      ReadTitle(ctx, stopLine, end, line, t.titles[t.blockCount]);
    }
    TextBlock& b = t.blocks[t.blockCount];
    for (WordCode c : EncodeLine(t.dictionary, line))
      AddCode(t.dictionary, b, c, cursor - 1, f, report);
    // "@" drops what the block holds up to the next sentence end.
    if (line.find('@') != std::string::npos) b.sentenceCount = 0;
  }
  return report;
}

void BuildWordTable(Context& ctx) {
  // More titled blocks than the word table holds: the start-up's memory message.
  if (FillWordTable(ctx).TooManyBlocks()) ShowMemoryMessage(ctx, ctx.platform.FreeMemory());
}

}  // namespace ombi
