#pragma once
// Lessons for tests: the text as the loader leaves it, and lesson files
// written by the programs' own writer.
#include <string>
#include <vector>

#include "shared/lesson/LessonText.h"

namespace ombi {
namespace support {

// The lesson text of the lines (code page 850), one line each, as loaded.
LessonText LessonOf(const std::vector<std::string>& lines);

// The lines, each from UTF-8 to code page 850 (lessons typed in the tests).
std::vector<std::string> CpLines(const std::vector<std::string>& utf8Lines);

// Writes the lines as a lesson file with the standard signature and
// scrambling; a failure fails the test.
void WriteLessonLines(const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace support
}  // namespace ombi
