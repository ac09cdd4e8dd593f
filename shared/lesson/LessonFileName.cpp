/*
 * Translates between code page 850 lesson names and UTF-8 directory entries. FindLessonFile takes
 * the disk name from LessonFileName, vets it with IsSafeFileName before touching the disk, then
 * tries the exact entry and at last a case-blind scan. PickerName goes the other way. Case is
 * folded for a to z only, so É and é stay different.
 */
#include "shared/lesson/LessonFileName.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "shared/platform/Cp850.h"

namespace ombi {

namespace {

std::string AsciiUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

// One code page 850 byte is one character, so cutting before the conversion cannot split a UTF-8
// sequence.
std::string LessonFileName(std::string_view cp850Name, std::string_view extension) {
  return Cp850ToUtf8(cp850Name.substr(0, 8)) + "." + std::string(extension);
}

std::optional<std::string> PickerName(std::string_view file, std::string_view extension) {
  const std::size_t dot = file.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  if (AsciiUpper(std::string(file.substr(dot + 1))) != AsciiUpper(std::string(extension)))
    return std::nullopt;
  const std::string_view base = file.substr(0, dot);
  const std::string cp = Cp(base);
  // A character that code page 850 lacks does not survive the round trip; the length is counted
  // after conversion, where é is one byte and not two.
  if (Cp850ToUtf8(cp) != base || cp.size() > 8) return std::nullopt;
  if (std::any_of(cp.begin(), cp.end(), [](char c) { return static_cast<uint8_t>(c) < 32; }))
    return std::nullopt;
  return cp;
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 32 || u == 127;
  });
}

std::optional<std::filesystem::path> FindLessonFile(const std::filesystem::path& dir,
                                                    std::string_view cp850Name,
                                                    std::string_view extension) {
  namespace fs = std::filesystem;
  const std::string wanted = LessonFileName(cp850Name, extension);
  if (!IsSafeFileName(wanted)) return std::nullopt;
  // Any entry of the name counts, links and directories too: the reader
  // refuses what it must not open, and the user is told.
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link still counts as present.
  if (fs::exists(fs::symlink_status(dir / wanted, ec))) return dir / wanted;
  const std::string key = AsciiUpper(wanted);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (AsciiUpper(name) == key) matches.push_back(name);
  }
  if (matches.empty()) return std::nullopt;
  // Byte order puts capitals first: Fable.omd wins over fable.omd.
  std::sort(matches.begin(), matches.end());  // the same choice on every run
  return dir / matches.front();
}

}  // namespace ombi
