#pragma once
// Writing a lesson file: the signature, CR, LF, then every line with CR LF
// through the scramble step.
#include <filesystem>
#include <string>

#include "shared/lesson/LessonText.h"
#include "shared/lesson/Startup.h"

namespace ombi {

// The bytes of a lesson file holding lines 1 to the line count.
std::string LessonFileBytes(const LessonText& text, const LessonFileSettings& settings);

// Writes bytes to a temporary file beside path and renames it over path, so
// that the old file stays whole when anything fails. False on failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// LessonFileBytes written atomically to path.
bool WriteLessonFile(const std::filesystem::path& path, const LessonText& text,
                     const LessonFileSettings& settings);

}  // namespace ombi
