#include "shared/lesson/LessonParse.h"

#include "shared/lesson/Scramble.h"

namespace ombi {

namespace {
constexpr char kCr = 13;
}  // namespace

SignatureLine ReadSignatureLine(std::string_view bytes) {
  SignatureLine sig;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const char c = bytes[pos++];
    if (c == kCr) {
      if (pos < bytes.size()) ++pos;  // the byte after the CR, a LF
      sig.bodyStart = pos;
      return sig;
    }
    sig.text += c;
  }
  sig.bodyStart = pos;  // no CR: the whole file is the first line
  return sig;
}

void WrapRecord(std::string record, std::vector<std::string>& out) {
  while (record.size() > kLessonLineWidth) {
    std::size_t cut = 0;  // 1-based position of the blank, 0 for none
    for (std::size_t p = kLessonLineWidth; p >= 40; --p) {
      if (record[p - 1] == ' ') {
        cut = p;
        break;
      }
    }
    if (cut != 0) {
      out.push_back(record.substr(0, cut - 1));
      record.erase(0, cut);
    } else {
      out.push_back(record.substr(0, 39));
      record.erase(0, 39);
    }
  }
  out.push_back(std::move(record));
}

LessonText ParseLessonBody(std::string_view body, uint16_t scrambleStart,
                           LessonParseReport* report) {
  LessonText text;
  ScrambleStep step(scrambleStart);
  std::size_t pos = 0;
  int physicalLine = 1;
  int linesOfPhysical = 0;  // text lines the current physical line gave so far
  std::vector<std::string> pieces;

  while (pos < body.size()) {
    std::string record;
    bool endedWithCr = false;
    while (pos < body.size()) {
      const char c = step.Apply(body[pos++]);
      if (c == kCr) {
        endedWithCr = true;
        break;
      }
      record += c;
      if (record.size() >= kRecordMaxLength) break;
      if ((c == ' ' || c == ',') && record.size() > kRecordSplitAfter) break;
    }
    // The byte after a CR is a LF: it goes through the step to keep the
    // counter in step, and is dropped.
    if (endedWithCr && pos < body.size()) step.Apply(body[pos++]);

    pieces.clear();
    WrapRecord(std::move(record), pieces);
    for (std::string& piece : pieces) {
      ++linesOfPhysical;
      if (linesOfPhysical == 2 && report) report->wrappedSourceLines.push_back(physicalLine);
      if (text.lineCount < kMaxLessonLines) {
        text.lines[text.lineCount++] = std::move(piece);
        if (report) report->sourceLine.push_back(physicalLine);
      } else if (report) {
        if (report->droppedLines++ == 0) report->firstDroppedSourceLine = physicalLine;
      }
    }
    if (endedWithCr || pos == body.size()) {
      ++physicalLine;
      linesOfPhysical = 0;
    }
  }
  return text;
}

}  // namespace ombi
