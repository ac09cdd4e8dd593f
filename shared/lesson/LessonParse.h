#pragma once
// Turning the bytes of a lesson file into the lesson text: the signature
// line, the records of the body and the wrap at 78 characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/lesson/LessonText.h"

namespace ombi {

// What a parse noticed, for the tools that tell a teacher about it.
struct LessonParseReport {
  // For each text line (index 0 is line 1): the physical line of the body it
  // came from, counted from 1.
  std::vector<int> sourceLine;
  // Physical lines that became more than one text line.
  std::vector<int> wrappedSourceLines;
  // Text lines past line 400 that were not kept, and where they began.
  int droppedLines = 0;
  int firstDroppedSourceLine = 0;
};

// The first line of a file and the offset where the body starts.
struct SignatureLine {
  std::string text;  // without its CR
  std::size_t bodyStart = 0;
};
SignatureLine ReadSignatureLine(std::string_view bytes);

// Cuts one record into lines of at most 78 characters: at the last blank at
// position 40 or above (the blank is dropped), else after 39 characters.
void WrapRecord(std::string record, std::vector<std::string>& out);

// Reads a body: CR-ended records, split once past 200 characters at a blank
// or comma and at 251 characters, each wrapped. Keeps the first 400 lines.
// Never reads beyond the end of the bytes.
LessonText ParseLessonBody(std::string_view body, uint16_t scrambleStart,
                           LessonParseReport* report = nullptr);

}  // namespace ombi
