#pragma once
// The bytes of a lesson file, or of a file without the signature, read as the
// programs read them.
#include <string>
#include <string_view>

#include "shared/lesson/LessonParse.h"
#include "shared/lesson/Startup.h"

namespace ombi {

struct ToolLesson {
  bool hasSignature = false;
  LessonText text;
  LessonParseReport report;
};

// With the signature: the body through the scramble step. Without it: the
// whole file as a plain body, as the editor imports it.
ToolLesson ReadLessonBytes(std::string_view bytes, const LessonFileSettings& settings);

// True when the path ends in "." and the extension, in any case.
bool HasExtension(std::string_view path, std::string_view extension);

// The lesson file a path names, found as the programs find a lesson: the
// path itself when it exists, else the file of its directory whose name
// differs only in the case of a-z ("zoe.OMD" finds "ZOE.OMD"). The path as
// given when it is no lesson file name or nothing matches.
std::string FindLessonPath(const std::string& path, const LessonFileSettings& settings);

}  // namespace ombi
