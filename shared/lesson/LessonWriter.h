#pragma once
// Writing a lesson file: the signature, CR, LF, then every line with CR LF
// through the scramble step.
#include <filesystem>
#include <string>

#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonText.h"
#include "shared/lesson/Startup.h"

namespace ombi {

// The bytes of a lesson file holding lines 1 to the line count.
std::string LessonFileBytes(const LessonText& text, const LessonFileSettings& settings);

// LessonFileBytes written atomically to path.
bool WriteLessonFile(const std::filesystem::path& path, const LessonText& text,
                     const LessonFileSettings& settings);

}  // namespace ombi
