#pragma once
// File access of the tool: whole files in, atomic files out, diagnostics.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "shared/lesson/FileBytes.h"
#include "shared/lesson/LessonFileFormat.h"

namespace ombi {

// The most bytes of a UTF-8 text that can become a lesson: a byte-order mark,
// then 400 records of at most 251 characters of up to 4 bytes, with CR LF.
inline constexpr std::size_t kMaxLessonTextBytes = 3 + kMaxLessonLines * (kRecordMaxLength * 4 + 2);

// Said of a text that holds more than kMaxLessonTextBytes.
std::string TextTooLongMessage();

// A file the user named (a link is followed): a regular file only, so that a
// FIFO or a device never blocks the tool; at most maxBytes of it (tooLong set
// when there is more). Nothing, with a message on err, when it cannot be read.
std::optional<FileContents> ReadInputFile(const std::string& path, std::size_t maxBytes,
                                          std::ostream& err);

// Writes bytes by a temporary file and a rename; a message on err on failure.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err);

// One diagnostic line: "file:line: message", or "file:line:column: message";
// a line of 0 leaves the position out.
void Diagnose(std::ostream& err, std::string_view file, int line, int column,
              std::string_view message);

// True when both paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ombi
