/*
 * Wraps file access for the tools so that a failure becomes a line on err and a plain result the
 * caller can test. Diagnose formats messages that point into an input file.
 */
#include "shared/tool/ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "shared/lesson/LessonWriter.h"

namespace ombi {

std::optional<FileContents> ReadInputFile(const std::string& path, std::size_t maxBytes,
                                          std::ostream& err) {
  FileContents file = ReadRegularFile(path, maxBytes, Links::Follow);
  switch (file.outcome) {
    case FileOutcome::Read:
      return file;
    case FileOutcome::Missing:
      err << path << ": cannot read: no such file\n";
      break;
    case FileOutcome::NotRegular:
      err << path << ": cannot read: "
          << (std::filesystem::is_directory(path) ? "is a directory" : "not a regular file")
          << "\n";
      break;
    case FileOutcome::Link:  // a link is followed: a loop of links
    case FileOutcome::Unreadable:
    case FileOutcome::TooLong:  // not given by ReadRegularFile
      // An outcome without an error number is reported as ELOOP, since strerror(0) would describe
      // a success.
      err << path << ": cannot read: " << std::strerror(file.error ? file.error : ELOOP) << "\n";
      break;
  }
  return std::nullopt;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err) {
  if (WriteFileAtomically(path, bytes)) return true;
  err << path << ": cannot write\n";
  return false;
}

std::string TextTooLongMessage() {
  return "longer than any lesson text can be (" + std::to_string(kMaxLessonTextBytes) +
         " bytes); the rest is not read";
}

void Diagnose(std::ostream& err, std::string_view file, int line, int column,
              std::string_view message) {
  err << file;
  if (line > 0) err << ':' << line;
  // The column is written only after a line number, so a column without a line is left out too.
  if (line > 0 && column > 0) err << ':' << column;
  err << ": " << message << '\n';
}

bool SameFile(const std::string& a, const std::string& b) {
  // The error_code overload keeps a missing file from throwing; the answer is then false.
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace ombi
