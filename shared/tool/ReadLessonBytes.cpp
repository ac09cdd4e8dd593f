#include "shared/tool/ReadLessonBytes.h"

#include <string>

namespace ombi {

ToolLesson ReadLessonBytes(std::string_view bytes, const LessonFileSettings& settings) {
  ToolLesson l;
  const SignatureLine sig = ReadSignatureLine(bytes);
  l.hasSignature = sig.text == settings.signature;
  if (l.hasSignature)
    l.text = ParseLessonBody(bytes.substr(sig.bodyStart), settings.scrambleStart, &l.report);
  else
    l.text = ParseLessonBody(bytes, 0, &l.report);
  return l;
}

bool HasExtension(std::string_view path, std::string_view extension) {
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

}  // namespace ombi
