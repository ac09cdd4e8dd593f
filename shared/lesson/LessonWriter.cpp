/*
 * Builds the whole file in memory, then passes it to WriteFileAtomically; the signature line stays
 * outside the scramble step.
 */
#include "shared/lesson/LessonWriter.h"

#include "shared/lesson/FileBytes.h"
#include "shared/lesson/Scramble.h"

namespace ombi {

std::string LessonFileBytes(const LessonText& text, const LessonFileSettings& settings) {
  std::string bytes = settings.signature + "\r\n";
  ScrambleStep step(settings.scrambleStart);
  auto put = [&](char c) { bytes += step.Apply(c); };
  for (int n = 1; n <= text.lineCount; ++n) {
    for (char c : text.Line(n)) put(c);
    // The line ends go through the step too, since ParseLessonBody advances its counter over CR
    // and LF.
    put('\r');
    put('\n');
  }
  return bytes;
}

bool WriteLessonFile(const std::filesystem::path& path, const LessonText& text,
                     const LessonFileSettings& settings) {
  return WriteFileAtomically(path, LessonFileBytes(text, settings));
}

}  // namespace ombi
