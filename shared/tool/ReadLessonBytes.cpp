/*
 * Turns the bytes of a file into a parsed lesson, and a path typed by the user into the path of an
 * existing lesson file. A matching signature decides whether the body is unscrambled or the whole
 * input is imported as plain text.
 */
#include "shared/tool/ReadLessonBytes.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "shared/lesson/LessonFileName.h"
#include "shared/lesson/TeacherText.h"
#include "shared/platform/Cp850.h"

namespace ombi {

ToolLesson ReadLessonBytes(std::string_view bytes, const LessonFileSettings& settings) {
  ToolLesson l;
  const SignatureLine sig = ReadSignatureLine(bytes);
  l.hasSignature = sig.text == settings.signature;
  if (l.hasSignature)
    l.text = ParseLessonBody(bytes.substr(sig.bodyStart), settings.scrambleStart, &l.report);
  else
    l.text = ParseLessonBody(ImportedLessonBody(bytes), 0, &l.report);
  return l;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  // The extra character is the dot, which the extension passed in does not include.
  if (path.size() < extension.size() + 1) return false;
  const std::string_view tail = path.substr(path.size() - extension.size() - 1);
  if (tail[0] != '.') return false;
  for (std::size_t i = 0; i < extension.size(); ++i) {
    char c = tail[i + 1];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    char e = extension[i];
    if (e >= 'a' && e <= 'z') e = static_cast<char>(e - 'a' + 'A');
    if (c != e) return false;
  }
  return true;
}

std::string FindLessonPath(const std::string& path, const LessonFileSettings& settings) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as existing and its path is
  // returned unchanged.
  if (fs::exists(fs::symlink_status(path, ec)) || !HasExtension(path, settings.extension))
    return path;
  const fs::path p(path);
  const std::string stem = Cp(p.stem().string());
  // The length is counted in CP850 bytes, and a stem that does not survive the round trip is not
  // searched for.
  if (stem.size() > 8 || Cp850ToUtf8(stem) != p.stem().string()) return path;
  const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
  const auto found = FindLessonFile(dir, stem, settings.extension);
  if (!found) return path;
  return (p.has_parent_path() ? *found : found->filename()).string();
}

}  // namespace ombi
