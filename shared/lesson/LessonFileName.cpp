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

std::string LessonFileName(std::string_view cp850Name, std::string_view extension) {
  return Cp850ToUtf8(cp850Name.substr(0, 8)) + "." + std::string(extension);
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
  std::error_code ec;
  if (fs::is_regular_file(dir / wanted, ec)) return dir / wanted;
  const std::string key = AsciiUpper(wanted);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (AsciiUpper(name) == key && it->is_regular_file(ec)) matches.push_back(name);
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());  // the same choice on every run
  return dir / matches.front();
}

}  // namespace ombi
