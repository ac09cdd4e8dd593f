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

BuildReport FillWordTable(Context& ctx, int stopLine) {
  BuildReport report;
  WordTable& t = ctx.text.table;
  Dictionary& dict = t.dictionary;
  const LessonText& text = ctx.lesson.lesson;
  int& cursor = ctx.lesson.lineCursor;
  const int capacity = BlockCapacity(ctx);
  const int end = stopLine > 0 ? std::min(stopLine, text.lineCount) : text.lineCount;

  ResetDictionary(dict);
  t.blockCount = 1;
  t.blocks[1].sentenceCount = 1;
  int s = 1;
  OpenSentence(t.blocks[1].sentences[1]);
  int w = 0;
  t.titles[1].clear();
  bool pending = false;  // a sentence end was seen
  bool titled = false;   // a title line was seen

  while (cursor < end) {
    std::string line = ReadTextLine(ctx, stopLine);
    if (BeginsWith(line, '*')) break;

    if (BeginsWith(line, '[')) {
      if (t.blockCount == capacity) {
        report.tooManyBlocksLine = cursor - 1;
        return report;
      }
      // The first title reuses block 1: words before it are dropped.
      if (titled) ++t.blockCount;
      TextBlock& b = t.blocks[t.blockCount];
      b.sentenceCount = 1;
      s = 1;
      pending = false;
      titled = true;
      OpenSentence(b.sentences[1]);
      w = 0;
      std::string& title = t.titles[t.blockCount];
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

    TextBlock& b = t.blocks[t.blockCount];
    for (WordCode c : EncodeLine(dict, line)) {
      const int lineRead = cursor - 1;
      if (c == 0 && report.tooManyTokensLine == 0) report.tooManyTokensLine = lineRead;
      if (pending) {
        if (s < kBlockSentences) {
          ++b.sentenceCount;
          s = b.sentenceCount;
          OpenSentence(b.sentences[s]);
          w = 0;
          pending = false;
        } else if (report.longBlockLine == 0) {
          report.longBlockLine = lineRead;
        }
      }
      CodedSentence& cs = b.sentences[s];
      if (w < kSentenceWords) {
        ++cs.wordCount;
      } else if (report.longSentenceLine == 0) {
        report.longSentenceLine = lineRead;
      }
      w = cs.wordCount;
      cs.codes[w] = c;
      const std::string& word = dict.Word(c);
      if (!word.empty() && SentenceEnd.Has(word[0])) pending = true;
    }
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
