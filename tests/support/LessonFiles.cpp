/*
 * Builds lesson texts in memory and writes them through the programs' own lesson writer; text
 * typed in UTF-8 has to pass through CpLines first, as the other two functions convert nothing.
 */
#include "tests/support/LessonFiles.h"

#include <gtest/gtest.h>

#include "shared/lesson/LessonWriter.h"
#include "shared/lesson/Startup.h"
#include "shared/platform/Cp850.h"

namespace ombi {
namespace support {

LessonText LessonOf(const std::vector<std::string>& lines) {
  LessonText t;
  // The count is raised first, so the first line gets number 1.
  for (const std::string& l : lines) t.SetLine(++t.lineCount, l);
  return t;
}

std::vector<std::string> CpLines(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const std::string& l : utf8Lines) lines.push_back(Cp(l));
  return lines;
}

void WriteLessonLines(const std::string& fileName, const std::vector<std::string>& lines) {
  EXPECT_TRUE(WriteLessonFile(fileName, LessonOf(lines), StandardLessonFileSettings())) << fileName;
}

}  // namespace support
}  // namespace ombi
