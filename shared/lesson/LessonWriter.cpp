#include "shared/lesson/LessonWriter.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "shared/lesson/Scramble.h"

namespace ombi {

std::string LessonFileBytes(const LessonText& text, const LessonFileSettings& settings) {
  std::string bytes = settings.signature + "\r\n";
  ScrambleStep step(settings.scrambleStart);
  auto put = [&](char c) { bytes += step.Apply(c); };
  for (int n = 1; n <= text.lineCount; ++n) {
    for (char c : text.Line(n)) put(c);
    put('\r');
    put('\n');
  }
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const fs::path temp =
      dir / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool WriteLessonFile(const std::filesystem::path& path, const LessonText& text,
                     const LessonFileSettings& settings) {
  return WriteFileAtomically(path, LessonFileBytes(text, settings));
}

}  // namespace ombi
