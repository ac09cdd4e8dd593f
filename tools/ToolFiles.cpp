/*
 * Reads and writes whole files for the commands and words their error messages. Failures come back
 * as an empty optional or false, with the reason already on err, so callers need add nothing.
 */
#include "tools/ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "shared/lesson/LessonWriter.h"

namespace ombi {

std::optional<std::string> ReadWholeFile(const std::string& path, std::ostream& err) {
  std::error_code ec;
  // Tested first because on some platforms a directory opens as a stream without an error.
  if (std::filesystem::is_directory(path, ec)) {
    err << path << ": cannot read: is a directory\n";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << path << ": cannot read: " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    err << path << ": cannot read: read error\n";
    return std::nullopt;
  }
  return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err) {
  if (WriteFileAtomically(path, bytes)) return true;
  err << path << ": cannot write\n";
  return false;
}

void Diagnose(std::ostream& err, std::string_view file, int line, int column,
              std::string_view message) {
  err << file;
  if (line > 0) err << ':' << line;
  if (line > 0 && column > 0) err << ':' << column;
  err << ": " << message << '\n';
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // With ec given, a missing file yields false instead of an exception, so an output file that
  // does not exist yet counts as different.
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace ombi
